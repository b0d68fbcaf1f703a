#pragma once
#include <cstddef>

namespace engine {

// The memory tweens and sequences live in. A block a finished tween gives back is kept, by size, for the
// next tween of that size, so a game that starts tweens as it plays stops allocating for them once warm.
// Tweens are made and freed on the game's thread only.
class TweenBlocks {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
};

// For std::allocate_shared: the tween and its shared count in one kept block.
template <typename T>
struct TweenAllocator {
    using value_type = T;

    TweenAllocator() = default;
    template <typename U>
    TweenAllocator(const TweenAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(TweenBlocks::Take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { TweenBlocks::Give(block, n * sizeof(T)); }

    template <typename U>
    bool operator==(const TweenAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
