#pragma once
// Counts the heap allocations of a whole program by replacing the global operator new. Include this
// header in exactly one source file of an executable (a test folder of its own, or the benchmarks):
// the replacement then serves every allocation of that program.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace engine::testing {

class AllocationCounter {
public:
    static long Count() { return s_count.load(std::memory_order_relaxed); }
    static void Add() { s_count.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<long> s_count{0};
};

}  // namespace engine::testing

// GCC pairs a new-expression with the free() inside the replacement delete once it inlines it, and
// takes that for a mismatch; here malloc and free are the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    engine::testing::AllocationCounter::Add();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

#pragma GCC diagnostic pop
