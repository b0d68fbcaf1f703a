/*
 * Times whole level loads on a headless board and reports bubbles, frames and allocations for
 * each. Both benchmarks hand a level definition to one shared loop, which starts the load, steps
 * frames until the level says it is loaded, then empties the board for the next round. One takes
 * its level from the assets, the other generates a full board.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "board/LevelAssets.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/board/BoardRig.h"
#include "tests/board/LevelLoad.h"

namespace {

using namespace KelvoGame::Bubble;

// The shipped level with the most bubbles.
std::shared_ptr<LevelItemFullDefinition> LargestShippedLevel() {
    std::shared_ptr<LevelItemFullDefinition> largest;
    const std::optional<LevelHeaderAsset> header = LevelAssets::LoadHeader();
    const int levels = header ? static_cast<int>(header->m_levels.size()) : 0;
    for (int levelName = 1; levelName <= levels; ++levelName) {
        std::shared_ptr<LevelItemFullDefinition> level = LevelAssets::LoadLevel(levelName);
        // Levels that fail to load are skipped, and on a tie the lower number stays. Without a
        // header the loop never runs and the result is null.
        if (level && (!largest || BubblesOf(*level) > BubblesOf(*largest))) largest = level;
    }
    return largest;
}

// One full load per iteration, frames included, as the game mode runs it at a start or a restart; the
// board is cleared between loads outside the timing.
void LoadRepeatedly(benchmark::State& state, std::shared_ptr<LevelItemFullDefinition> level) {
    // A null level ends the benchmark with an error here, before the counters below dereference
    // it.
    if (!level) {
        state.SkipWithError("no level");
        return;
    }
    engine::testing::HeadlessWorld host;
    BoardRig rig(host);
    rig.settings->levelDefinition = level;
    long allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        // Taken anew in each iteration, so that clearing the board adds nothing to the sum. The
        // first load fills a fresh rig, and its allocations are part of the average.
        const long before = engine::testing::AllocationCount();
        rig.level->LoadLevel();
        // Restarted for each load, so the counter reports the frames of the last one, not a sum.
        frames = 0;
        while (!rig.level->m_isLevelLoaded()) {
            host.StepFrames(1);
            ++frames;
        }
        allocations += engine::testing::AllocationCount() - before;
        state.PauseTiming();
        rig.level->DestroyAllBubbles();
        host.StepFrames(2);  // destroyed records go back to their pool a frame later
        state.ResumeTiming();
    }
    state.counters["bubbles"] = static_cast<double>(BubblesOf(*level));
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["allocs/load"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_LoadLargestShippedLevel(benchmark::State& state) {
    LoadRepeatedly(state, LargestShippedLevel());
}
BENCHMARK(BM_LoadLargestShippedLevel)->Unit(benchmark::kMillisecond);

void BM_LoadGenerated500RowLevel(benchmark::State& state) {
    // 250 long rows and 250 short ones, a cell shorter: with 11 cells to a long row, 2750 + 2500 =
    // 5250 bubbles.
    constexpr int kBubbles = 250 * KelvoGame::Bubble::LevelBubbleRules::kLongRowCells +
                             250 * (KelvoGame::Bubble::LevelBubbleRules::kLongRowCells - 1);
    LoadRepeatedly(state, std::make_shared<LevelItemFullDefinition>(FilledLevel(kBubbles)));
}
BENCHMARK(BM_LoadGenerated500RowLevel)->Unit(benchmark::kMillisecond);

}  // namespace
