#include <benchmark/benchmark.h>
#include <array>
#include <cstdint>
#include <vector>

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

// The yardstick for both searches: a flood fill over the same 5,250 cells of 500 rows, on a flat array of
// cells with an explicit stack, from the roof row down.
void BM_PlainFloodFill500Rows(benchmark::State& state) {
    constexpr int kColumns = 11;
    auto longRow = [](int row) { return KelvoGame::GameUtil::IsLongRow(-row); };
    std::vector<std::uint8_t> occupied(kRows * kColumns, 0);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < (longRow(row) ? 11 : 10); ++column)
            occupied[static_cast<std::size_t>(row * kColumns + column)] = 1;
    std::vector<std::uint32_t> mark(occupied.size(), 0);
    std::vector<int> stack;
    stack.reserve(occupied.size());
    std::uint32_t search = 0;
    int reached = 0;
    for (auto _ : state) {
        ++search;
        reached = 0;
        for (int column = 0; column < kColumns; ++column) {
            mark[static_cast<std::size_t>(column)] = search;
            stack.push_back(column);
        }
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            ++reached;
            const int row = cell / kColumns, column = cell % kColumns;
            // A long row's neighbours in the short rows beside it are a column to the left and its own;
            // a short row's are its own and a column to the right.
            const int shift = longRow(row) ? -1 : 0;
            const std::array<std::array<int, 2>, 6> around{{{row, column - 1},
                                                            {row, column + 1},
                                                            {row - 1, column + shift},
                                                            {row - 1, column + shift + 1},
                                                            {row + 1, column + shift},
                                                            {row + 1, column + shift + 1}}};
            for (const auto& [r, c] : around) {
                if (r < 0 || r >= kRows || c < 0 || c >= kColumns) continue;
                const auto next = static_cast<std::size_t>(r * kColumns + c);
                if (!occupied[next] || mark[next] == search) continue;
                mark[next] = search;
                stack.push_back(static_cast<int>(next));
            }
        }
        benchmark::DoNotOptimize(reached);
    }
    state.counters["cells"] = static_cast<double>(reached);
}
BENCHMARK(BM_PlainFloodFill500Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
