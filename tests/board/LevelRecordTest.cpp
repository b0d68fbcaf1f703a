/*
 * Checks how level and header records turn into JSON and back. One test fixes the order in which
 * fields are written, another reads and rewrites the shipped files and compares the texts, and
 * others cover defaults for absent fields and the numeric form of enums and attributes. Together
 * they guard the file format: a renamed, moved or dropped field shows up as a changed key list or
 * a different text. The last test fixes the asset paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board/LevelAssets.h"
#include "board/LevelHeaderAsset.h"
#include "board/LevelItemFullDefinitionAsset.h"

namespace KelvoGame::Bubble {
namespace {

using Json = engine::JsonRecord::Json;

// Walks the members in the order the object holds them. The tests rely on the Json type keeping
// the order of insertion; sorted keys would hide a moved field.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// Reads the whole file as text before parsing. A file that cannot be opened gives an empty text,
// which is not valid JSON.
Json ParseFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

TEST(LevelRecords, WriteTheirFieldsInDeclarationOrder) {
    LevelItemFullDefinition level;
    // One default entry in each list is enough to show the keys of its records; with empty lists
    // there would be no element 0 to read below.
    level.bubbleList.push_back({});
    level.windMillDefinitionList.push_back({});
    const Json json = level;
    EXPECT_EQ(Keys(json), (std::vector<std::string>{
                              "m_levelName", "randomColors", "queue", "targetCount", "bubbleList",
                              "windMillDefinitionList", "version", "m_episodeName", "plotDialogId",
                              "tutorialDialogId", "m_targetType", "starLevel", "usedColors", "pivotPoint",
                              "roofPositionY", "m_gameItems", "m_timeToUnlock", "m_coinToUnlock"}));
    EXPECT_EQ(Keys(json["bubbleList"][0]), (std::vector<std::string>{"color", "type", "attr", "pos"}));
    EXPECT_EQ(Keys(json["windMillDefinitionList"][0]),
              (std::vector<std::string>{"brotherList", "neighbourChainList"}));
    EXPECT_EQ(Keys(json["pivotPoint"]), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Keys(Json(LevelItemDefinition{})),
              (std::vector<std::string>{"m_levelName", "m_coinToUnlock", "m_timeToUnlock", "m_mode",
                                        "m_episodeName"}));
    EXPECT_EQ(Keys(Json(EpisodeDefinition{})),
              (std::vector<std::string>{"m_episodeName", "m_levelNameStart", "m_levelNameEnd",
                                        "m_coinToUnlock", "m_starToUnlock", "m_timeToUnlock", "m_isTBC"}));
}

// Every shipped file read into its record and written back gives the file's own JSON, member for
// member and in the same order: no field is lost, renamed or moved.
TEST(LevelRecords, ShippedFilesRoundTrip) {
    const std::filesystem::path folder =
        std::filesystem::path(KELVO_SOURCE_DIR) / "assets/Resources/LevelData";
    const Json header = ParseFile(folder / "LevelHeader.json");
    // Comparing the dumped texts makes member order and number form count, not just the values.
    EXPECT_EQ(Json(header.get<LevelHeaderAsset>()).dump(), header.dump());
    const size_t levels = header["m_levels"].size();
    // Keeps the loop below from passing on a header with few or no levels.
    ASSERT_GE(levels, 40u);
    for (size_t n = 1; n <= levels; ++n) {
        SCOPED_TRACE(n);
        const Json level = ParseFile(folder / ("Level_" + std::to_string(n) + ".json"));
        EXPECT_EQ(Json(level.get<LevelItemFullDefinitionAsset>()).dump(), level.dump());
    }
}

TEST(LevelRecords, MissingFieldsTakeTheirDefaults) {
    // The bubble leaves out its colour, its attributes and the y of its position, so defaults are
    // tested inside a list entry and inside a nested point as well.
    const auto asset = Json::parse(R"({"m_level": {"m_levelName": 3, "queue": 12,
        "bubbleList": [{"type": 26, "pos": {"x": 4}}]}})")
                           .get<LevelItemFullDefinitionAsset>();
    const LevelItemFullDefinition& level = asset.m_level;
    EXPECT_EQ(level.m_levelName, 3);
    EXPECT_EQ(level.queue, 12);
    EXPECT_EQ(level.randomColors, 0);
    EXPECT_EQ(level.m_targetType, TargetType::None);
    EXPECT_TRUE(level.windMillDefinitionList.empty()) << "an absent windmill list means no windmill";
    EXPECT_TRUE(level.starLevel.empty());
    EXPECT_TRUE(level.m_gameItems.empty());
    EXPECT_EQ(level.pivotPoint, Vector2Int(0, 0));
    ASSERT_EQ(level.bubbleList.size(), 1u);
    EXPECT_EQ(level.bubbleList[0],
              (BubbleDefinition{
                  BubbleColor::None, BubbleType::GoldenStoneBubble, BubbleAttrFlagType::None, {4, 0}}));

    const auto episode =
        Json::parse(R"({"m_levelNameStart": 3, "m_levelNameEnd": 7})").get<EpisodeDefinition>();
    // The end is the level after the last: 3 to 7 holds levels 3, 4, 5 and 6, which makes 7 - 3 =
    // 4.
    EXPECT_EQ(episode.GetLevelCount(), 4);
    EXPECT_EQ(episode.m_coinToUnlock, 0);
    EXPECT_FALSE(episode.m_isTBC);
    EXPECT_EQ(Json::parse("{}").get<LevelItemDefinition>().m_mode, GameModeType::CLASSIC);
}

TEST(LevelRecords, StoreAttributeSetsAndEnumsAsNumbers) {
    BubbleDefinition bubble{BubbleColor::Pink,
                            BubbleType::RandomBubble,
                            BubbleAttrFlagType::Ice | BubbleAttrFlagType::AttachedAnimal,
                            {3, -2}};
    // A set of attributes is one number with a bit for each: 33 is 1 + 32. Reading it back must
    // restore both.
    EXPECT_EQ(Json(bubble).dump(), R"({"color":7,"type":1,"attr":33,"pos":{"x":3,"y":-2}})");
    EXPECT_EQ(Json(bubble).get<BubbleDefinition>(), bubble);
}

TEST(LevelAssets, LevelPathsCarryTheNumberWithoutPadding) {
    // One, two and three digits show that no zeros are put in front.
    EXPECT_EQ(LevelAssets::LevelPath(1), "LevelData/Level_1");
    EXPECT_EQ(LevelAssets::LevelPath(12), "LevelData/Level_12");
    EXPECT_EQ(LevelAssets::LevelPath(125), "LevelData/Level_125");
    EXPECT_EQ(LevelAssets::HeaderPath, "LevelData/LevelHeader");
}

}  // namespace
}  // namespace KelvoGame::Bubble
