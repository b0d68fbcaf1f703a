/*
 * Writes level and header files into the test's own asset folder, loads them through LevelAssets
 * and checks both the answer and the log. Put and the loader meet at the same folder because SetUp
 * moves the asset root there before each test. A good file must load with an empty log, while a
 * bad one must give nothing and log its reason. The last test points the root at the shipped
 * assets instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LevelSamples.h"
#include "board/LevelAssets.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/StorageFixture.h"

namespace KelvoGame::Bubble {
namespace {

using engine::LogLevel;

class LevelAssetsTest : public engine::StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        engine::AssetFolder::SetRoot(Folder() / "assets");
    }
    void Put(const std::string& name, const std::string& text) const {
        WriteFile(Folder() / "assets/Resources/LevelData" / name, text);
    }
    // A level file holds its level one step down, under m_level, while kGoodLevel is just the
    // inner record.
    static std::string LevelFile(const std::string& level) { return R"({"m_level": )" + level + "}"; }
};

TEST_F(LevelAssetsTest, LoadsAGoodLevel) {
    Put("Level_5.json", LevelFile(kGoodLevel));
    const std::shared_ptr<LevelItemFullDefinition> level = LevelAssets::LoadLevel(5);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_levelName, 5);
    EXPECT_EQ(level->bubbleList.size(), 4u);
    EXPECT_EQ(level->m_targetType, TargetType::Collection);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(LevelAssetsTest, RefusesABrokenLevelLoggingEveryProblem) {
    std::string broken = kGoodLevel;
    // Both replaced texts are 11 characters long. find stops at the first match, so the second
    // replacement changes bubbleList[0] and leaves the fourth bubble, which has colour 1 too, as
    // it was.
    broken.replace(broken.find("\"queue\": 20"), 11, "\"queue\": 0");
    broken.replace(broken.find("{\"color\": 1"), 11, "{\"color\": 9");
    Put("Level_5.json", LevelFile(broken));
    EXPECT_EQ(LevelAssets::LoadLevel(5), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, {"level 5: queue: a level needs at least one shot"}));
    EXPECT_TRUE(Logged(LogLevel::Error, {"level 5: bubbleList[0].color: colour 9 is out of range"}));
    EXPECT_TRUE(Logged(LogLevel::Error, {"level 5 is refused"}));
    EXPECT_NE(LevelAssets::ReadLevel(5), std::nullopt) << "reading alone does not judge";
}

// A file damaged in every record must not flood the log: the first problems and a count.
TEST_F(LevelAssetsTest, ManyProblemsAreLoggedAsTheFirstFewAndACount) {
    std::string bubbles;
    for (int i = 0; i < 400; ++i)
        bubbles += (i ? ", " : "") + Bubble(9, 1, i % 10, 1);
    // The 13 characters replaced are the quoted key and its colon. The new list takes over the key
    // and the good level's own list becomes the value of "unused", which keeps the JSON well
    // formed.
    Put("Level_5.json", LevelFile(kGoodLevel)
                            .replace(LevelFile(kGoodLevel).find("\"bubbleList\""), 13,
                                     "\"bubbleList\": [" + bubbles + "], \"unused\":"));
    EXPECT_EQ(LevelAssets::LoadLevel(5), nullptr);
    // The 400 bubbles have a bad colour each, so one line per problem would far exceed this limit.
    EXPECT_LE(Lines().size(), 12u);
    EXPECT_TRUE(Logged(LogLevel::Error, {"level 5: bubbleList[0].color"}));
    EXPECT_TRUE(Logged(LogLevel::Error, {"more problems"}));
    EXPECT_TRUE(Logged(LogLevel::Error, {"level 5 is refused"}));
}

TEST_F(LevelAssetsTest, MissingOrShapelessLevelGivesNothing) {
    EXPECT_EQ(LevelAssets::LoadLevel(404), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, {"LevelData/Level_404"}));
    Put("Level_6.json", "[1, 2]");
    EXPECT_EQ(LevelAssets::LoadLevel(6), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, {"LevelData/Level_6", "not a record"}));
}

TEST_F(LevelAssetsTest, HeaderThatCannotServeIsRefusedWithItsReason) {
    // An episode's end is the level after its last. The third header ends at 3, so it claims
    // levels 1 and 2 but lists level 1 alone.
    const struct {
        const char* file;  // null: no header file
        const char* logged;
    } cases[] = {
        {nullptr, "Cannot load level header"},
        {R"({"m_levels": [], "m_episodes": []})", "No level in level header"},
        {R"({"m_levels": [{"m_levelName": 1, "m_mode": 1, "m_episodeName": 1}],
             "m_episodes": [{"m_episodeName": 1, "m_levelNameStart": 1, "m_levelNameEnd": 3}]})",
         "level header: m_episodes[0].m_levelNameEnd: the range ends at level 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // An earlier case may have left its header behind, and the case with a null file must find
        // none.
        std::filesystem::remove(Folder() / "assets/Resources/LevelData/LevelHeader.json");
        if (c.file) Put("LevelHeader.json", c.file);
        ClearLog();
        EXPECT_EQ(LevelAssets::LoadHeader(), std::nullopt);
        EXPECT_TRUE(Logged(LogLevel::Error, {c.logged}));
    }
}

TEST_F(LevelAssetsTest, LoadsAGoodHeader) {
    Put("LevelHeader.json", R"({"m_levels": [{"m_levelName": 1, "m_mode": 2, "m_episodeName": 1}],
        "m_episodes": [{"m_episodeName": 1, "m_levelNameStart": 1, "m_levelNameEnd": 2}]})");
    const std::optional<LevelHeaderAsset> header = LevelAssets::LoadHeader();
    ASSERT_TRUE(header.has_value());
    ASSERT_EQ(header->m_levels.size(), 1u);
    EXPECT_EQ(header->m_levels[0].m_mode, GameModeType::WHEEL);
    EXPECT_TRUE(Lines().empty());
}

// The game's own load path accepts every level it ships.
TEST_F(LevelAssetsTest, ShippedLevelsAllLoad) {
    engine::AssetFolder::SetRoot(std::filesystem::path(KELVO_SOURCE_DIR) / "assets");
    const std::optional<LevelHeaderAsset> header = LevelAssets::LoadHeader();
    ASSERT_TRUE(header.has_value());
    // Level files are numbered from 1, so the header's level count is also the highest number to
    // load.
    for (int n = 1; n <= static_cast<int>(header->m_levels.size()); ++n)
        EXPECT_NE(LevelAssets::LoadLevel(n), nullptr) << "level " << n;
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace KelvoGame::Bubble
