#pragma once
#include <iterator>
#include <ranges>

#include "engine/runtime/XorShift.h"

namespace engine {

// Fisher-Yates: puts a list in a random order, every order equally likely. Takes a vector, an array or a
// span; draws from the shared generator unless given another.
template <std::ranges::random_access_range Items>
void Shuffle(Items&& items, XorShift& random = XorShift::Shared()) {
    const auto first = std::ranges::begin(items);
    const auto count = static_cast<int>(std::ranges::distance(items));
    for (int i = count - 1; i > 0; --i) {
        std::ranges::iter_swap(first + i, first + random.Range(0, i + 1));
    }
}

}  // namespace engine
