#include <benchmark/benchmark.h>

#include "engine/testing/AllocationCounter.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/board/TestBoard.h"

namespace {

using namespace KelvoGame::Bubble;

constexpr int kRows = 500;  // as many as the row store holds

// A full board of 500 rows, every row shown, so that both searches cover all of it: the match search
// from one corner of a one-colour board, the hang search from a roof in view over a board that holds.
class FullBoard {
public:
    FullBoard() {
        host.StepFrames(1);
        board.MeasurePlayArea();
        board.visibility->m_visibleRect = engine::Rect::MinMaxRect(-6.0f, -kRows * 1.0f, 6.0f, 10.0f);
        for (int row = 0; row > -kRows; --row)
            for (int column = 0; column < (KelvoGame::GameUtil::IsLongRow(row) ? 11 : 10); ++column)
                board.Place(column, row, BubbleType::RegularBubble, BubbleColor::Red);
        board.visibility->UpdateVisibility();
    }

    engine::testing::HeadlessWorld host;
    TestBoard board;
};

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/search"] =
        benchmark::Counter(static_cast<double>(engine::testing::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

void BM_MatchSearch500Rows(benchmark::State& state) {
    FullBoard full;
    BubbleFinder::BubbleList group;
    BubbleEntity& start = *full.board.At(0, -kRows + 1);
    full.board.finder->FindMatchBubble(start, group);  // warms the work lists
    const long before = engine::testing::AllocationCount();
    for (auto _ : state) {
        group.clear();
        full.board.finder->FindMatchBubble(start, group);
        benchmark::DoNotOptimize(group.data());
    }
    ReportAllocations(state, before);
    state.counters["group"] = static_cast<double>(group.size());
}
BENCHMARK(BM_MatchSearch500Rows)->Unit(benchmark::kMicrosecond);

void BM_HangSearch500Rows(benchmark::State& state) {
    FullBoard full;
    full.board.finder->FindHangBubbles();
    const long before = engine::testing::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(full.board.finder->FindHangBubbles().size());
    ReportAllocations(state, before);
}
BENCHMARK(BM_HangSearch500Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
