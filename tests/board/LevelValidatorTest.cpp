/*
 * Tests the rules that levels and the level header must meet, by breaking a good sample in one
 * place and looking for the problem that names it. Level and Header patch the good JSON and turn
 * it into records, which go straight to LevelValidator without touching a file. A case passes when
 * some reported problem has the expected field and contains the expected words; other problems may
 * come with it. Further tests separate layout faults from rules for shipped headers and compare a
 * level with its header entry.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "LevelSamples.h"
#include "board/LevelHeaderAsset.h"
#include "board/LevelItemFullDefinition.h"
#include "board/LevelValidator.h"

namespace KelvoGame::Bubble {
namespace {

using Json = engine::JsonRecord::Json;

// A roof of three bubbles in columns 4 to 6, for patches that replace the whole bubble list.
const std::string kRoof = Bubble(1, 1, 4, 2) + ", " + Bubble(2, 1, 5, 2) + ", " + Bubble(3, 1, 6, 2);

LevelItemFullDefinition Level(const std::string& patch) {
    Json json = Json::parse(kGoodLevel);
    // Objects are merged member by member, so {"queue": 0} changes that one field and {} changes
    // nothing. A field set to null would be removed and so take its default.
    json.merge_patch(Json::parse(patch));
    return json.get<LevelItemFullDefinition>();
}

// A rule, the patch that breaks it and the problem it must cause. The rule also becomes the test's
// name, so no two rules may give the same name once their punctuation is replaced. The field has
// to match exactly, while the message need only contain the given words.
struct BrokenLevel {
    const char* rule;
    std::string patch;  // merged into the good level; a list in the patch replaces the whole list
    const char* field;
    const char* says;
};

// GoogleTest finds this function through the namespace of BrokenLevel and uses it to print the
// parameter. Without it, a failure would show the raw bytes of the struct.
void PrintTo(const BrokenLevel& c, std::ostream* os) {
    *os << c.rule;
}

class LevelValidatorRejects : public testing::TestWithParam<BrokenLevel> {};

TEST(LevelValidator, AcceptsTheGoodLevel) {
    // Going through the list, rather than checking that it is empty, makes a failure print each
    // unexpected problem.
    for (const LevelProblem& problem : LevelValidator::ValidateLevel(5, Level("{}")))
        ADD_FAILURE() << problem.ToString();
}

TEST_P(LevelValidatorRejects, NamingTheLevelAndTheField) {
    const BrokenLevel& c = GetParam();
    // The number passed is the one the level's file would carry. The good level is named 5, so the
    // names agree unless a patch changes m_levelName.
    const std::vector<LevelProblem> problems = LevelValidator::ValidateLevel(5, Level(c.patch));
    // Stops here when nothing was reported, since the search below would have nothing to look at.
    ASSERT_FALSE(problems.empty()) << c.rule;
    bool found = false;
    for (const LevelProblem& problem : problems) {
        // Problems beyond the expected one are allowed, but they too must name the right level.
        EXPECT_EQ(problem.where, "level 5") << problem.ToString();
        // One patch can break several rules, so the expected problem may stand anywhere in the
        // list. Keeping the earlier result stops a later problem from undoing a match.
        found = found || (problem.field == c.field && problem.message.find(c.says) != std::string::npos);
    }
    // Gathers the full list for the failure message, so a changed wording or field can be told
    // from a rule that did not fire.
    std::string all;
    for (const LevelProblem& problem : problems)
        all += "\n  " + problem.ToString();
    EXPECT_TRUE(found) << "expected " << c.field << ": ..." << c.says << "... in" << all;
}

// The good level has its roof on row 2, and even rows have columns 0-10 while odd rows have 0-9;
// this is why column 10 fails on row 1 and column 11 on row 2. Cases that append a bubble to kRoof
// expect index 3, as the roof fills 0 to 2. A pattern bubble also takes cells around its own: the
// one at (7, 2) covers (6, 1), where another record already lies. Some patches change the goal
// alone, and fail because the good level has no animal or shield.
INSTANTIATE_TEST_SUITE_P(
    Rules, LevelValidatorRejects,
    testing::Values(
        BrokenLevel{"colour out of range", R"({"bubbleList": [)" + Bubble(9, 1, 0, 2) + "]}",
                    "bubbleList[0].color", "out of range 0-7"},
        BrokenLevel{"logical colour the level does not map",
                    R"({"bubbleList": [)" + Bubble(5, 1, 0, 2) + "]}", "bubbleList[0].color",
                    "not among the level's 3 mapped colours"},
        BrokenLevel{"regular bubble without a colour", R"({"bubbleList": [)" + Bubble(0, 2, 0, 2) + "]}",
                    "bubbleList[0].color", "has none"},
        BrokenLevel{"type without a kind", R"({"bubbleList": [)" + Bubble(1, 3, 0, 2) + "]}",
                    "bubbleList[0].type", "3 is not a kind a level can place"},
        BrokenLevel{"windmill written as a bubble", R"({"bubbleList": [)" + Bubble(0, 21, 0, 2) + "]}",
                    "bubbleList[0].type", "windMillDefinitionList"},
        BrokenLevel{"attribute bit that does not exist",
                    R"({"bubbleList": [)" + Bubble(1, 1, 0, 2, 64) + "]}", "bubbleList[0].attr", "bits 64"},
        BrokenLevel{"attribute on a special kind",
                    R"({"bubbleList": [)" + kRoof + ", " + Bubble(0, 14, 5, 1, 1) + "]}",
                    "bubbleList[3].attr", "not on WoodBubble"},
        BrokenLevel{"stars not three", R"({"starLevel": [1000, 2000]})", "starLevel", "three"},
        BrokenLevel{"stars not rising", R"({"starLevel": [1000, 3000, 2000]})", "starLevel", "rise"},
        BrokenLevel{"two records on one cell",
                    R"({"bubbleList": [)" + Bubble(1, 1, 0, 2) + ", " + Bubble(2, 1, 0, 2) + "]}",
                    "bubbleList[1].pos", "(0, 2) is already taken by bubbleList[0]"},
        BrokenLevel{
            "T3 pattern over another record",
            R"({"bubbleList": [)" + kRoof + ", " + Bubble(1, 1, 6, 1) + ", " + Bubble(0, 51, 7, 2) + "]}",
            "bubbleList[4].pos", "covered by its pattern (6, 1) is already taken by bubbleList[3]"},
        BrokenLevel{"T7 pattern over another record",
                    R"({"bubbleList": [)" + kRoof + ", " + Bubble(0, 53, 5, 1) + "]}", "bubbleList[3].pos",
                    "covered by its pattern (5, 2) is already taken by bubbleList[1]"},
        BrokenLevel{"T7 pattern leaving the board",
                    R"({"bubbleList": [)" + Bubble(1, 1, 0, 2) + ", " + Bubble(0, 53, 0, 1) + "]}",
                    "bubbleList[1].pos", "(-1, 1) is outside the board"},
        BrokenLevel{"column past a short row",
                    R"({"bubbleList": [)" + kRoof + ", " + Bubble(1, 1, 10, 1) + "]}", "bubbleList[3].pos",
                    "(10, 1) is outside the board: row 1 has columns 0-9"},
        BrokenLevel{"cell above the roof", R"({"bubbleList": [)" + kRoof + ", " + Bubble(1, 1, 0, 3) + "]}",
                    "bubbleList[3].pos", "above the roof row 2"},
        BrokenLevel{"more rows than the board plays",
                    R"({"roofPositionY": 250, "bubbleList": [)" + Bubble(1, 1, 4, 250) + ", " +
                        Bubble(1, 1, 0, 0) + "]}",
                    "bubbleList[1].pos", "more than 250 rows below the roof"},
        BrokenLevel{"a roof so high the searches would overflow", R"({"roofPositionY": 2147483647})",
                    "roofPositionY", "row 2147483647 is outside the board: the roof row lies from 0 to 249"},
        BrokenLevel{"rows where the board is not shown",
                    R"({"roofPositionY": 20, "bubbleList": [)" + Bubble(1, 1, 4, 20) + ", " +
                        Bubble(2, 1, 5, 20) + "]}",
                    "bubbleList", "the lowest row is 20"},
        BrokenLevel{"a cell below row 0", R"({"bubbleList": [)" + kRoof + ", " + Bubble(1, 1, 0, -1) + "]}",
                    "bubbleList[3].pos", "(0, -1) is outside the board: below row 0"},
        BrokenLevel{"empty windmill", R"({"windMillDefinitionList": [{"brotherList": [],
                    "neighbourChainList": [{"x": 5, "y": 1}]}]})",
                    "windMillDefinitionList[0].brotherList", "empty windmill"},
        BrokenLevel{"windmill cell also in the bubble list", R"({"windMillDefinitionList": [{"brotherList":
                    [{"x": 1, "y": 2}], "neighbourChainList": [{"x": 2, "y": 2}]}]})",
                    "windMillDefinitionList[0].brotherList[0]", "is also bubbleList[1]"},
        BrokenLevel{
            "windmill ring out of order", R"({"windMillDefinitionList": [{"brotherList": [{"x": 5, "y": 1}],
                    "neighbourChainList": [{"x": 6, "y": 1}, {"x": 4, "y": 1}, {"x": 5, "y": 2}]}]})",
            "windMillDefinitionList[0].neighbourChainList[0]", "does not touch the next ring cell (4, 1)"},
        BrokenLevel{"no goal", R"({"m_targetType": 0})", "m_targetType", "is no goal"},
        BrokenLevel{"no shot", R"({"queue": 0})", "queue", "at least one shot"},
        BrokenLevel{"level name that is not its number", R"({"m_levelName": 6})", "m_levelName",
                    "is 6 in the file of level 5"},
        BrokenLevel{"no colour", R"({"randomColors": 0, "usedColors": []})", "randomColors", "1 to 7"},
        BrokenLevel{"used colour out of range", R"({"usedColors": [1, 8]})", "usedColors[1]", "colour 8"},
        BrokenLevel{"no item offered", R"({"m_gameItems": []})", "m_gameItems", "no item"},
        BrokenLevel{"bubble hanging from nothing",
                    R"({"bubbleList": [)" + kRoof + ", " + Bubble(1, 1, 0, 0) + "]}", "bubbleList[3]",
                    "would fall at once"},
        BrokenLevel{"collection roof on a short row",
                    R"({"roofPositionY": 1, "bubbleList": [)" + Bubble(1, 1, 0, 1) + "]}", "roofPositionY",
                    "even roof row"},
        BrokenLevel{"collection roof without a regular bubble",
                    R"({"bubbleList": [)" + Bubble(0, 14, 0, 2) + "]}", "bubbleList", "no diamond"},
        BrokenLevel{"animal level without an animal", R"({"m_targetType": 3})", "bubbleList",
                    "nothing to save"},
        BrokenLevel{"animal kind in an animal level",
                    R"({"m_targetType": 3, "bubbleList": [)" + Bubble(1, 1, 0, 2, 32) + ", " +
                        Bubble(0, 50, 1, 2) + "]}",
                    "bubbleList[1].type", "not counted by the SaveAnimal goal"},
        BrokenLevel{"ghost level without a ghost",
                    R"({"m_targetType": 1, "bubbleList": [)" + Bubble(0, 26, 0, 2) + "]}", "bubbleList",
                    "needs a GhostBubble"},
        BrokenLevel{"ghost level with its pivot off the board",
                    R"({"m_targetType": 1, "pivotPoint": {"x": 11, "y": 2}, "bubbleList": [)" +
                        Bubble(0, 4, 1, 2) + ", " + Bubble(1, 1, 2, 2) + "]}",
                    "pivotPoint", "(11, 2) is outside the board"},
        BrokenLevel{"ghost with no neighbour to clear",
                    R"({"m_targetType": 1, "pivotPoint": {"x": 5, "y": 2}, "bubbleList": [)" +
                        Bubble(0, 4, 5, 2) + "]}",
                    "bubbleList[0].pos", "touches no bubble"},
        BrokenLevel{"ghost outside a ghost level",
                    R"({"bubbleList": [)" + kRoof + ", " + Bubble(0, 4, 5, 1) + "]}", "bubbleList[3].type",
                    "only in a SaveGhost level"},
        BrokenLevel{"dragon level without a shield", R"({"m_targetType": 2})", "bubbleList",
                    "needs a DragonShieldBubble"},
        BrokenLevel{"animal in a dragon level",
                    R"({"m_targetType": 2, "bubbleList": [)" + kRoof + ", " + Bubble(0, 52, 5, 1) + ", " +
                        Bubble(1, 1, 6, 1, 32) + "]}",
                    "bubbleList[4]", "would count for the DestroyDevil goal"}),
    [](const testing::TestParamInfo<BrokenLevel>& param) {
        // GoogleTest accepts letters, digits and underscores in a parameter's name, so "T3 pattern
        // over another record" becomes "T3_pattern_over_another_record".
        std::string name = param.param.rule;
        for (char& c : name) {
            // The cast matters where char is signed: isalnum is undefined for a negative value
            // other than EOF.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

// Level 1 to 3 in episode 1, level 4 in episode 2.
constexpr const char* kGoodHeader = R"({
    "m_levels": [
        {"m_levelName": 1, "m_coinToUnlock": 0, "m_timeToUnlock": 0, "m_mode": 1, "m_episodeName": 1},
        {"m_levelName": 2, "m_coinToUnlock": 0, "m_timeToUnlock": 0, "m_mode": 2, "m_episodeName": 1},
        {"m_levelName": 3, "m_coinToUnlock": 0, "m_timeToUnlock": 0, "m_mode": 4, "m_episodeName": 1},
        {"m_levelName": 4, "m_coinToUnlock": 0, "m_timeToUnlock": 0, "m_mode": 1, "m_episodeName": 2}
    ],
    "m_episodes": [
        {"m_episodeName": 1, "m_levelNameStart": 1, "m_levelNameEnd": 4, "m_coinToUnlock": 0,
         "m_starToUnlock": 0, "m_timeToUnlock": 0, "m_isTBC": false},
        {"m_episodeName": 2, "m_levelNameStart": 4, "m_levelNameEnd": 5, "m_coinToUnlock": 0,
         "m_starToUnlock": 0, "m_timeToUnlock": 0, "m_isTBC": false}
    ]
})";

// Replaces one entry of the good header's lists.
LevelHeaderAsset Header(const char* list, size_t index, const char* entryPatch) {
    Json json = Json::parse(kGoodHeader);
    // The index chooses between two kinds of patch. Inside the list, the patch is merged into that
    // entry and the others stay as they are. Past the end, as with 99, it must be a whole list and
    // replaces the old one, so "[]" leaves a header without levels or episodes.
    if (index < json[list].size()) {
        json[list][index].merge_patch(Json::parse(entryPatch));
    } else {
        json[list] = Json::parse(entryPatch);
    }
    return json.get<LevelHeaderAsset>();
}

TEST(LevelValidator, AcceptsTheGoodHeader) {
    // An empty patch on an existing entry gives back the good header unchanged.
    for (const LevelProblem& problem : LevelValidator::ValidateHeader(Header("m_levels", 0, "{}")))
        ADD_FAILURE() << problem.ToString();
}

TEST(LevelValidator, RejectsBrokenHeadersNamingTheField) {
    // Episode ranges leave out their end, which explains the numbers in the messages. An end of 7
    // makes level 6 the last, though the header stops at 4. A range from 4 to 4 holds nothing. An
    // episode has to start where the one before it ended, so after an end of 4 a start of 3
    // overlaps and the expected start is 4.
    const struct {
        const char* rule;
        const char* list;
        size_t index;  // past the end: the patch replaces the whole list
        const char* patch;
        const char* field;
        const char* says;
    } cases[] = {
        {"episode range past the last level", "m_episodes", 1, R"({"m_levelNameEnd": 7})",
         "m_episodes[1].m_levelNameEnd", "ends at level 6, which the header does not have"},
        {"episode starting at a missing level", "m_episodes", 1,
         R"({"m_levelNameStart": 9, "m_levelNameEnd": 10})", "m_episodes[1].m_levelNameStart",
         "names level 9"},
        {"episodes overlapping", "m_episodes", 1, R"({"m_levelNameStart": 3})",
         "m_episodes[1].m_levelNameStart", "expected 4"},
        {"episode without a level", "m_episodes", 1, R"({"m_levelNameStart": 4, "m_levelNameEnd": 4})",
         "m_episodes[1].m_levelNameEnd", "holds no level"},
        {"levels in no episode", "m_episodes", 99,
         R"([{"m_episodeName": 1, "m_levelNameStart": 1, "m_levelNameEnd": 4, "m_coinToUnlock": 0,
              "m_starToUnlock": 0, "m_timeToUnlock": 0, "m_isTBC": false}])",
         "m_episodes", "levels 4 to 4 belong to no episode"},
        {"priced episode", "m_episodes", 0, R"({"m_coinToUnlock": 100})", "m_episodes[0].m_coinToUnlock",
         "can never be unlocked"},
        {"episode marked to be continued", "m_episodes", 1, R"({"m_isTBC": true})", "m_episodes[1].m_isTBC",
         "never be unlocked"},
        {"episode numbered out of place", "m_episodes", 1, R"({"m_episodeName": 3})",
         "m_episodes[1].m_episodeName", "episode 2"},
        {"level numbered out of place", "m_levels", 1, R"({"m_levelName": 7})", "m_levels[1].m_levelName",
         "makes it level 2"},
        {"priced level", "m_levels", 2, R"({"m_timeToUnlock": 60})", "m_levels[2].m_coinToUnlock", "60 time"},
        {"level in the wrong episode", "m_levels", 3, R"({"m_episodeName": 1})", "m_levels[3].m_episodeName",
         "lies in episode 2"},
        {"mode that is no mode", "m_levels", 0, R"({"m_mode": 3})", "m_levels[0].m_mode", "no game mode"},
        {"no level", "m_levels", 99, "[]", "m_levels", "lists no level"},
        {"no episode", "m_episodes", 99, "[]", "m_episodes", "lists no episode"},
    };
    for (const auto& c : cases) {
        // Adds the rule to any failure in this pass, since the cases share one test and the
        // messages alone would not tell them apart.
        SCOPED_TRACE(c.rule);
        bool found = false;
        for (const LevelProblem& problem : LevelValidator::ValidateHeader(Header(c.list, c.index, c.patch))) {
            // Header problems carry this fixed name in place of a level number, and the field path
            // tells which entry is meant.
            EXPECT_EQ(problem.where, "level header");
            // As with levels, other problems may come along. Renumbering an entry or moving a
            // range can break more than one rule.
            found = found || (problem.field == c.field && problem.message.find(c.says) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.field << ": " << c.says;
    }
}

// The game plays prices and to-be-continued episodes by its rules; only a shipped header must not have them.
TEST(LevelValidator, PricesAndUnfinishedEpisodesAreRulesOfPlayNotLayoutFaults) {
    // Each of these patches must pass the layout check and fail the full one. Testing both answers
    // on the same header pins down where the line between the two checks runs.
    const struct {
        const char* list;
        size_t index;
        const char* patch;
    } cases[] = {
        {"m_episodes", 1, R"({"m_isTBC": true})"},
        {"m_episodes", 0, R"({"m_coinToUnlock": 100})"},
        {"m_levels", 2, R"({"m_coinToUnlock": 300, "m_timeToUnlock": 60})"},
    };
    for (const auto& c : cases) {
        const LevelHeaderAsset header = Header(c.list, c.index, c.patch);
        EXPECT_TRUE(LevelValidator::ValidateHeaderLayout(header).empty()) << c.patch;
        EXPECT_FALSE(LevelValidator::ValidateHeader(header).empty()) << c.patch;
    }
    // A negative price is different: no rule of play can use it, so the layout check refuses it as
    // well. Coins and time are judged together and reported under the coin field, even though the
    // time alone is wrong here.
    const std::vector<LevelProblem> negative =
        LevelValidator::ValidateHeaderLayout(Header("m_levels", 1, R"({"m_timeToUnlock": -1})"));
    ASSERT_EQ(negative.size(), 1u);
    EXPECT_EQ(
        negative[0].ToString(),
        "level header: m_levels[1].m_coinToUnlock: costs 0 coins and -1 time; a price cannot be negative");
}

TEST(LevelValidator, MatchesALevelAgainstItsHeaderEntry) {
    const LevelHeaderAsset header = Header("m_levels", 0, "{}");
    // Matches the second header entry, which puts level 2 in episode 1 with mode 2, the mode in
    // which goal 1 is played.
    LevelItemFullDefinition level = Level(R"({"m_levelName": 2, "m_episodeName": 1, "m_targetType": 1})");
    EXPECT_TRUE(LevelValidator::ValidateHeaderEntry(header, 2, level).empty());

    // Both changes disagree with the header: the entry says episode 1, and the new goal needs mode
    // 4 where the entry has 2. Neither problem may hide the other, and the episode is reported
    // first.
    level.m_episodeName = 2;
    level.m_targetType = TargetType::DestroyDevil;
    const std::vector<LevelProblem> problems = LevelValidator::ValidateHeaderEntry(header, 2, level);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].ToString(), "level 2: m_episodeName: is 2, the header puts the level in episode 1");
    EXPECT_EQ(problems[1].ToString(),
              "level 2: m_targetType: the DestroyDevil goal plays in mode 4, the header says 2");

    // The header ends at level 4. Without an entry there is nothing to compare, so the missing
    // level is the one problem given, although the episode and goal are still the changed ones.
    const std::vector<LevelProblem> missing = LevelValidator::ValidateHeaderEntry(header, 5, level);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].ToString(), "level 5: m_levelName: the header has no level 5");
}

}  // namespace
}  // namespace KelvoGame::Bubble
