#include "engine/tween/TweenBlocks.h"

#include <array>
#include <new>

namespace engine {
namespace {

// Sizes go up in steps of the default new alignment; bigger blocks than the last step are not kept.
constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kSteps = 64;

struct FreeBlock {
    FreeBlock* next;
};

std::array<FreeBlock*, kSteps> g_free{};

std::size_t StepOf(std::size_t size) {
    return (size + kStep - 1) / kStep;
}

}  // namespace

void* TweenBlocks::Take(std::size_t size) {
    const std::size_t step = StepOf(size);
    if (step == 0 || step >= kSteps) return ::operator new(size);
    if (FreeBlock* block = g_free[step]) {
        g_free[step] = block->next;
        return block;
    }
    return ::operator new(step* kStep);
}

void TweenBlocks::Give(void* block, std::size_t size) noexcept {
    const std::size_t step = StepOf(size);
    if (step == 0 || step >= kSteps) {
        ::operator delete(block);
        return;
    }
    g_free[step] = new (block) FreeBlock{g_free[step]};
}

}  // namespace engine
