#pragma once
#include <cstdint>

namespace bench {

// Heap allocations made through operator new so far in this program, so a benchmark can show that a
// warm path allocates nothing.
std::uint64_t AllocationCount();

}  // namespace bench
