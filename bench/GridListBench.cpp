#include <benchmark/benchmark.h>

#include <vector>

#include "core/GridList.h"
#include "engine/testing/AllocationCounter.h"

namespace {

struct Cell {
    int id = 0;
};
using Store = KelvoGame::GridList<Cell*>;

constexpr int kRows = Store::BUFFER_HEIGHT;
constexpr int kColumns = 11;

// A full board: every column of a long row in as many rows as the ring holds.
void Fill(Store& store, std::vector<Cell>& cells) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            store.SetCell(column, row, &cells[static_cast<std::size_t>(row * kColumns + column)]);
        }
    }
}

void BM_GridListGetCell(benchmark::State& state) {
    std::vector<Cell> cells(kRows * kColumns);
    Store store;
    Fill(store, cells);
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column)
                benchmark::DoNotOptimize(store.GetCell(column, row));
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_GridListGetCell);

// A level load into a warm store: the rows come from the pool, so nothing is allocated.
void BM_GridListFillAndReset(benchmark::State& state) {
    std::vector<Cell> cells(kRows * kColumns);
    Store store;
    Fill(store, cells);
    store.Reset();
    int rowsBefore = store.RowPool().countAll();
    long allocationsBefore = engine::testing::AllocationCount();
    for (auto _ : state) {
        Fill(store, cells);
        store.Reset();
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(engine::testing::AllocationCount() - allocationsBefore));
    state.counters["rowsMade"] =
        benchmark::Counter(static_cast<double>(store.RowPool().countAll() - rowsBefore));
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_GridListFillAndReset);

}  // namespace
