#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "engine/testing/AllocationCounter.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/scenes/PlaySceneRig.h"

namespace {

using KelvoGame::Bubble::LevelItemFullDefinition;
using KelvoGame::Bubble::PlaySceneRig;

constexpr int kLargestShippedLevel = 39;  // the most bubbles of the shipped levels
constexpr int kRows = 500;                // the row store's whole ring: 5,250 bubbles
constexpr int kWarmUpFrames = 1200;       // 20 s: every idle animation of the board has played twice
// Of one island's fall timed: half a second of free fall, before its first bubbles meet what stands
// below the board and the pile-up that follows, which is no frame of the fall any more.
constexpr int kFallFrames = 30;

// One frame, never inlined, so that a profiler can take just the timed frames
// (valgrind --tool=callgrind "--toggle-collect=(anonymous namespace)::TimedFrame(...)").
[[gnu::noinline]] void TimedFrame(engine::testing::HeadlessWorld& host) {
    host.StepFrames(1);
}

enum class Board { Largest, Rows500 };

std::shared_ptr<LevelItemFullDefinition> Definition(Board board) {
    return board == Board::Largest ? PlaySceneRig::Shipped(kLargestShippedLevel)
                                   : PlaySceneRig::FullRows(kRows);
}

void Report(benchmark::State& state, long allocationsBefore, long frames) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(engine::testing::AllocationCount() - allocationsBefore) /
                           static_cast<double>(frames));
    state.counters["bubbles"] = static_cast<double>(PlaySceneRig::OnBoard());
}

// A steady frame of the play scene, the turret waiting for the player, with or without a shot in flight.
void PlaySceneFrame(benchmark::State& state, Board board, bool withShot) {
    engine::testing::HeadlessWorld host;
    PlaySceneRig rig(host);
    if (!rig.Open(Definition(board)) || (withShot && !rig.FlyAShot())) {
        state.SkipWithError("the level did not open");
        return;
    }
    host.StepFrames(kWarmUpFrames);
    const long before = engine::testing::AllocationCount();
    for (auto _ : state)
        TimedFrame(host);
    if (withShot && !PlaySceneRig::ShotInFlight()) state.SkipWithError("the shot landed");
    Report(state, before, state.iterations());
}

void BM_PlaySceneFrame(benchmark::State& state, Board board) {
    PlaySceneFrame(state, board, false);
}
BENCHMARK_CAPTURE(BM_PlaySceneFrame, largest, Board::Largest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlaySceneFrame, 500rows, Board::Rows500)->Unit(benchmark::kMicrosecond);

void BM_PlaySceneFrameShot(benchmark::State& state, Board board) {
    PlaySceneFrame(state, board, true);
}
BENCHMARK_CAPTURE(BM_PlaySceneFrameShot, largest, Board::Largest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlaySceneFrameShot, 500rows, Board::Rows500)->Unit(benchmark::kMicrosecond);

// Opens the level with the island and lets one island fall and be caught as a warm-up, so that the
// lists and pools a fall fills have grown to their size; or marks the benchmark as skipped.
bool OpenIsland(benchmark::State& state, PlaySceneRig& rig) {
    if (!rig.Open(PlaySceneRig::IslandLevel())) {
        state.SkipWithError("the level did not open");
        return false;
    }
    if (!rig.HangIsland()) {
        state.SkipWithError("the island did not settle");
        return false;
    }
    rig.CutNeck();
    if (rig.FallEnds()) return true;
    state.SkipWithError("the warm-up island is still falling");
    return false;
}

// The frame in which the board search finds the island cut loose and sets its bubbles falling, bodies
// and all, and the first physics step takes them.
void BM_PlaySceneDrop300(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    PlaySceneRig rig(host);
    if (!OpenIsland(state, rig)) return;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!rig.HangIsland()) {
            state.SkipWithError("the island did not settle");
            break;
        }
        rig.CutNeck();
        const int hanging = PlaySceneRig::OnBoard();
        const long before = engine::testing::AllocationCount();
        state.ResumeTiming();
        TimedFrame(host);
        state.PauseTiming();
        allocations += engine::testing::AllocationCount() - before;
        if (hanging - PlaySceneRig::OnBoard() != PlaySceneRig::kIsland) {
            state.SkipWithError("the island did not fall");
            break;
        }
        if (!rig.FallEnds()) {
            state.SkipWithError("the island is still falling");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlaySceneDrop300)->Iterations(10)->Unit(benchmark::kMicrosecond);

// A frame of the island's fall: 300 bubbles under physics on their way to the collector.
void BM_PlaySceneFall300(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    PlaySceneRig rig(host);
    if (!OpenIsland(state, rig)) return;
    long allocations = 0;
    int frame = kFallFrames;  // no island cut loose yet counts as one whose timed frames are over
    bool timedOne = false;
    for (auto _ : state) {
        if (frame == kFallFrames) {
            state.PauseTiming();
            if (timedOne && !rig.IslandInTheAir()) {
                state.SkipWithError("the island was caught within the timed frames");
                break;
            }
            if (!rig.FallEnds() || !rig.HangIsland()) {
                state.SkipWithError("the island did not settle");
                break;
            }
            rig.CutNeck();
            host.StepFrames(2);  // the drop and the first frame of the fall
            frame = 0;
            timedOne = true;
            state.ResumeTiming();
        }
        const long before = engine::testing::AllocationCount();
        TimedFrame(host);
        allocations += engine::testing::AllocationCount() - before;
        ++frame;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlaySceneFall300)->Unit(benchmark::kMicrosecond);

}  // namespace
