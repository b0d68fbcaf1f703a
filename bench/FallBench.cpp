#include <benchmark/benchmark.h>
#include <vector>

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "core/GameUtil.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/board/BoardRig.h"

namespace {

using KelvoGame::Bubble::BoardRig;
using KelvoGame::Bubble::BubbleAttrFlagType;
using KelvoGame::Bubble::BubbleColor;
using KelvoGame::Bubble::BubbleEntity;
using KelvoGame::Bubble::BubbleEntityExtension;
using KelvoGame::Bubble::BubbleType;

constexpr int kFalling = 300;
constexpr int kFramesPerDrop = 60;  // a second of falling before the bubbles are caught and dropped anew

// kFalling shown bubbles, row by row from the roof down.
std::vector<BubbleEntity*> SpawnIsland(BoardRig& rig) {
    std::vector<BubbleEntity*> island;
    for (int row = 0; static_cast<int>(island.size()) < kFalling; --row) {
        const int columns = KelvoGame::GameUtil::IsLongRow(row) ? 11 : 10;
        for (int column = 0; column < columns && static_cast<int>(island.size()) < kFalling; ++column) {
            const auto color = static_cast<BubbleColor::Color>(BubbleColor::Red + (row + column + 50) % 5);
            island.push_back(rig.manager->SpawnVisibleBubbleAtGrid(
                KelvoGame::GameUtil::OffsetPointToHexPoint(column, row), BubbleType::RegularBubble, color,
                BubbleAttrFlagType::None));
        }
    }
    return island;
}

// All set falling at once, as a cut-off island is: each leaves its cell, gets a body and its jump.
void Drop(const std::vector<BubbleEntity*>& island) {
    for (BubbleEntity* bubble : island)
        BubbleEntityExtension::OnBubbleHang(*bubble);
}

// The collectors' end of every fallen bubble, through the board animations, and the frames that return
// the records and graphics to their pools.
void CatchAll(engine::testing::HeadlessWorld& host, BoardRig& rig,
              const std::vector<BubbleEntity*>& falling) {
    for (BubbleEntity* bubble : falling)
        rig.animations->ShowCollectedAnimation(*bubble, 0.0f);
    host.StepFrames(3);
}

// One frame of play while kFalling bubbles fall under physics, bumping into each other.
void BM_Fall300_Frame(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    BoardRig rig(host);
    std::vector<BubbleEntity*> falling = SpawnIsland(rig);
    Drop(falling);
    int frames = 0;
    for (auto _ : state) {
        host.StepFrames(1);
        if (++frames % kFramesPerDrop != 0) continue;
        state.PauseTiming();
        CatchAll(host, rig, falling);
        falling = SpawnIsland(rig);
        Drop(falling);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFalling);
}
BENCHMARK(BM_Fall300_Frame)->Unit(benchmark::kMillisecond);

// The frame in which an island of kFalling bubbles is cut loose and the first physics step takes them.
void BM_Fall300_DropFrame(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    BoardRig rig(host);
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<BubbleEntity*> island = SpawnIsland(rig);
        state.ResumeTiming();
        Drop(island);
        host.StepFrames(1);
        state.PauseTiming();
        CatchAll(host, rig, island);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Fall300_DropFrame)->Unit(benchmark::kMillisecond);

}  // namespace
