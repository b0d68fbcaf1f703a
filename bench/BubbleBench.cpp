#include <benchmark/benchmark.h>
#include <vector>

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "core/GameUtil.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/board/BoardRig.h"

namespace {

using KelvoGame::Bubble::BoardRig;
using KelvoGame::Bubble::BubbleAttrFlagType;
using KelvoGame::Bubble::BubbleColor;
using KelvoGame::Bubble::BubbleEntity;
using KelvoGame::Bubble::BubbleEntityExtension;
using KelvoGame::Bubble::BubbleType;
using KelvoGame::Bubble::HexPoint;

constexpr int kBubbles = 5000;

// The first kBubbles cells of a full board, row by row from the roof down: 476 rows, within the row
// store's ring of 500.
std::vector<HexPoint> BoardCells() {
    std::vector<HexPoint> cells;
    for (int row = 0; static_cast<int>(cells.size()) < kBubbles; --row) {
        const int columns = KelvoGame::GameUtil::IsLongRow(row) ? 11 : 10;
        for (int column = 0; column < columns && static_cast<int>(cells.size()) < kBubbles; ++column)
            cells.push_back(KelvoGame::GameUtil::OffsetPointToHexPoint(column, row));
    }
    return cells;
}

// One board's life: kBubbles bubbles spawned and attached in as many cells (shown at once, with cell
// object, graphic and collider, or hidden as a level load leaves them), a frame of play, every bubble
// destroyed, and the frame after, when the records and graphics go back to their pools.
void PlayOneBoard(engine::testing::HeadlessWorld& host, BoardRig& rig, const std::vector<HexPoint>& cells,
                  bool shown) {
    int colour = 0;
    for (HexPoint cell : cells) {
        const auto color = static_cast<BubbleColor::Color>(BubbleColor::Red + colour++ % 5);
        if (shown) {
            rig.manager->SpawnVisibleBubbleAtGrid(cell, BubbleType::RegularBubble, color,
                                                  BubbleAttrFlagType::None);
        } else {
            rig.manager->SpawnBubbleAtGrid(cell, BubbleType::RegularBubble, color, BubbleAttrFlagType::None);
        }
    }
    host.StepFrames(1);
    for (auto* node = rig.level->m_bubbleLists().First(); node;) {
        auto* next = node->Next();
        BubbleEntityExtension::DestroyBubble(*node->Value());
        node = next;
    }
    host.StepFrames(1);
}

void BM_Board5000_SpawnAttachDestroyRecycle(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    engine::testing::HeadlessWorld host;
    BoardRig rig(host);
    const std::vector<HexPoint> cells = BoardCells();
    PlayOneBoard(host, rig, cells, shown);  // warms every pool and list to the board's size

    const long before = engine::testing::AllocationCount();
    for (auto _ : state)
        PlayOneBoard(host, rig, cells, shown);
    const auto allocations = static_cast<double>(engine::testing::AllocationCount() - before);
    const auto boards = static_cast<double>(state.iterations());
    state.counters["allocs_per_bubble"] = benchmark::Counter(allocations / (boards * kBubbles));
    state.counters["allocs_per_board"] = benchmark::Counter(allocations / boards);
    state.SetItemsProcessed(state.iterations() * kBubbles);
    state.SetLabel(shown ? "shown" : "hidden");
}
BENCHMARK(BM_Board5000_SpawnAttachDestroyRecycle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
