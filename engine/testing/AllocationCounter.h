#pragma once

namespace engine::testing {

// Heap allocations made through operator new so far in this program. Counted only in programs that
// link the `engine_allocation_counter` object library (the benchmarks and the allocation tests), which
// replaces the global operator new.
long AllocationCount();

}  // namespace engine::testing
