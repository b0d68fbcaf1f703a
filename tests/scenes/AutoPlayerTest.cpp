/*
 * Tests the autoplayer from its small parts up to whole games: reading a level range, counting
 * error lines, formatting results, then playing levels on a headless world. Autoplay makes a new
 * world on each call, seeds the random generator, loads the kernel scene and alternates one world
 * frame with one AutoPlayer::Frame until the player is done or a frame limit is reached. Its
 * optional callback runs after each such pair, and the last test uses it to compare the stored
 * colour search keys and lanes with the records they describe.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "board/BubbleEntity.h"
#include "board/BubbleMatchKey.h"
#include "board/LevelData.h"
#include "engine/runtime/Random.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/LogCapture.h"
#include "scenes/GameScenes.h"
#include "scenes/autoplay/AutoPlayer.h"
#include "scenes/autoplay/ErrorLogCounter.h"
#include "scenes/autoplay/LevelRange.h"

namespace KelvoGame::Bubble::AutoPlay {
namespace {

// A range of nullopt marks a text that Parse must refuse.
struct RangeCase {
    const char* text;
    std::optional<LevelRange> range;
};

class LevelRangeParse : public testing::TestWithParam<RangeCase> {};

TEST_P(LevelRangeParse, ReadsOneLevelOrARising) {
    const std::optional<LevelRange> range = LevelRange::Parse(GetParam().text);
    // Once both sides are known to agree on having a value, the check of range below covers
    // reading either of them.
    ASSERT_EQ(range.has_value(), GetParam().range.has_value()) << GetParam().text;
    if (range) {
        EXPECT_EQ(range->first, GetParam().range->first) << GetParam().text;
        EXPECT_EQ(range->last, GetParam().range->last) << GetParam().text;
    }
}

// The cases pin down the rules: levels start at 1, the last may equal the first but not lie below
// it, and only digits with a single dash between two numbers are accepted.
INSTANTIATE_TEST_SUITE_P(Cases, LevelRangeParse,
                         testing::Values(RangeCase{"1", LevelRange{1, 1}}, RangeCase{"1-5", LevelRange{1, 5}},
                                         RangeCase{"7-7", LevelRange{7, 7}}, RangeCase{"", std::nullopt},
                                         RangeCase{"0", std::nullopt}, RangeCase{"0-3", std::nullopt},
                                         RangeCase{"5-3", std::nullopt}, RangeCase{"1-", std::nullopt},
                                         RangeCase{"-3", std::nullopt}, RangeCase{"1-2-3", std::nullopt},
                                         RangeCase{"2x", std::nullopt}, RangeCase{"+2", std::nullopt}));

TEST(ErrorLogCounterTest, CountsErrorLinesAndPassesEveryLineOn) {
    // The capture is set up before the counter and outlives it, so it receives the lines the
    // counter passes on as well as the one logged after the counter is gone, each exactly once.
    engine::testing::LogCapture before;
    {
        ErrorLogCounter counter;
        engine::Log::Error("first");
        engine::Log::Warning("a warning");
        engine::Log::Info("news");
        engine::Log::Error("second");
        EXPECT_EQ(counter.m_errorCount(), 2);
    }
    engine::Log::Error("after");
    EXPECT_EQ(before.Lines(), (std::vector<std::string>{"error: first", "warning: a warning", "info: news",
                                                        "error: second", "error: after"}));
}

TEST(AutoPlayerLines, ReadOneLevelAndTheSummary) {
    // The values stand in the order of the formatted line, from level to errors. The third entry
    // leaves out the game result and is the undecided one. The summary adds up the errors: 0 + 2 +
    // 0 + 0 = 2.
    const std::vector<AutoPlayer::LevelResult> results = {
        {1, "Win", 4200, 2, 310, 2, 12, 1830, 0, GameResultType::Win},
        {2, "Lost", 900, 0, 310, 0, 30, 3100, 2, GameResultType::Lost},
        {3, AutoPlayer::kStuck, 0, 0, 310, 0, 4, 20000, 0},
        {4, "Win", 5100, 3, 330, 1, 9, 1200, 0, GameResultType::Win}};
    EXPECT_EQ(AutoPlayer::FormatLine(results[0]),
              "level 1: Win score 4200 stars 2 coins 310 boosters 2 shots 12 frames 1830 errors 0");
    EXPECT_EQ(AutoPlayer::FormatLine(results[2]),
              "level 3: STUCK score 0 stars 0 coins 310 boosters 0 shots 4 frames 20000 errors 0");
    EXPECT_EQ(AutoPlayer::FormatSummary(results), "autoplay: 4 levels: 2 Win, 1 Lost, 1 STUCK; 2 errors");
    EXPECT_TRUE(results[1].IsDecided());
    EXPECT_FALSE(results[2].IsDecided());
}

// The whole game on a fresh headless world, from its kernel scene on, played by the autoplayer;
// afterFrame runs after every frame.
std::vector<AutoPlayer::LevelResult> Autoplay(LevelRange range, int seed,
                                              const std::function<void()>& afterFrame = {}) {
    engine::testing::HeadlessWorld host;
    // Seeded before any scene is loaded, so what the scenes and the player draw follows from the
    // seed.
    engine::Random::InitState(seed);
    RegisterGameScenes(host.world().scenes());
    host.world().scenes().LoadSceneAsync("KernelScene");
    AutoPlayer player(range);
    // An upper bound, so that a player that never finishes fails the check after the loop instead
    // of hanging the run. For levels 1 to 2 it is twice the sum of the two limits.
    const int maxFrames =
        (range.last - range.first + 1) * (AutoPlayer::kFrameLimit + AutoPlayer::kLeaveFrameLimit);
    for (int frame = 0; frame < maxFrames && !player.m_isDone(); ++frame) {
        host.StepFrames(1);
        player.Frame(host.world());
        if (afterFrame) afterFrame();
    }
    EXPECT_TRUE(player.m_isDone());
    return player.m_results();
}

// Results are compared as text, so a repeated game must match in every number the line shows, the
// frame count included.
std::vector<std::string> Lines(const std::vector<AutoPlayer::LevelResult>& results) {
    std::vector<std::string> lines;
    for (const AutoPlayer::LevelResult& result : results)
        lines.push_back(AutoPlayer::FormatLine(result));
    return lines;
}

TEST(AutoPlayerGame, PlaysTheFirstLevelsToTheirEndAndASeedPlaysThemAgainAlike) {
    const std::vector<AutoPlayer::LevelResult> played = Autoplay({1, 2}, 7);
    ASSERT_EQ(played.size(), 2u);
    for (const AutoPlayer::LevelResult& level : played) {
        EXPECT_TRUE(level.IsDecided()) << AutoPlayer::FormatLine(level);
        EXPECT_EQ(level.errors, 0) << AutoPlayer::FormatLine(level);
        EXPECT_GT(level.shots, 0) << AutoPlayer::FormatLine(level);
    }
    EXPECT_EQ(Lines(Autoplay({1, 2}, 7)), Lines(played));
}

// Every change the game makes to a bubble or a cell (spawns, shots, pops, falls, colour changes,
// chameleons, Ice, patterns, holders, level actions) must leave each record's colour search
// key as the objects behind it say, and the store's match lane of each slot as the key of the record in it
// says, with no lane naming a member where no record is. The colour search reads the lanes alone, which
// gives what the records would only while every stored record lies at its own point and a record that
// can join a group is its member's own record; that is checked too. Levels with chameleons, Ice, Tint,
// T3/T7 animals and dragon shields.
TEST(AutoPlayerGame, KeepsEveryColourSearchKeyInStepAfterEveryFrame) {
    int records = 0;
    int stale = 0;
    std::string first;
    // Counts each mismatch but describes only the first, as a single wrong key can be met again on
    // every later frame. The number of records checked tells how far the run had come.
    const auto report = [&](const char* what, Vector2Int at) {
        if (++stale > 1) return;
        std::ostringstream text;
        text << what << " at " << at.x << "," << at.y << " after " << records << " records checked";
        first = text.str();
    };
    const auto check = [&] {
        LevelData& store = LevelData::Instance();
        int members = 0;
        for (auto* row = store.gridList().FirstRow(); row;) {
            const auto cells = row->RowData();
            for (int slot = row->BufferStart(); slot < row->BufferEnd(); ++slot) {
                const GridSpaceDef* record = cells[static_cast<std::size_t>(slot)];
                if (!record) continue;
                ++records;
                // Slots count from the start of the row's range: slot 3 in a row whose range
                // starts at -2 is x = 1.
                const Vector2Int at{row->RangeStart() + slot, row->Y()};
                const MatchKey& key = record->m_matchKey;
                if (!(key == BubbleMatchKey::Compute(*record))) report("stale key", at);
                if (record->m_offsetPoint() != at) report("record off its own point", at);
                // A key that names a member must lead back here both ways, through its target and
                // through the member's own grid space.
                if (key.member && (key.target != record || key.member->m_gridSpace != record))
                    report("member on another record", at);
                const MatchLane& lane = store.MatchLanes()[store.LaneOf(at)];
                // Without a member the lane has to hold BubbleColor::None, whatever colour the key
                // carries.
                if (lane.member != key.member || lane.color != (key.member ? key.color : BubbleColor::None))
                    report("stale lane", at);
                if (key.member) ++members;
            }
            auto* next = row->rowNode.Next();
            row = next ? next->Value() : nullptr;
        }
        // The walk above skips slots without a record, so this counts over the whole lane buffer.
        // With 40 members found and 41 lanes naming one, a lane was left behind where no record
        // is. The point passed to report then holds these two counts, not a position.
        const int lanes = store.gridList().BufferHeight() * LevelData::LANE_WIDTH;
        const int named = static_cast<int>(std::count_if(store.MatchLanes(), store.MatchLanes() + lanes,
                                                         [](const MatchLane& lane) { return lane.member; }));
        if (named != members) report("lane naming a member where no record is", {named, members});
    };
    for (LevelRange range : {LevelRange{20, 30}, LevelRange{39, 40}})
        for (const AutoPlayer::LevelResult& level : Autoplay(range, 3, check))
            EXPECT_TRUE(level.IsDecided()) << AutoPlayer::FormatLine(level);
    // Guards against a pass that comes only from having visited no record at all.
    EXPECT_GT(records, 0);
    EXPECT_EQ(stale, 0) << first;
}

}  // namespace
}  // namespace KelvoGame::Bubble::AutoPlay
