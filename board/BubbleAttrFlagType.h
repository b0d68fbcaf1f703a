#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// Bits of a bubble's attribute word; several may be set at once. Level files store the word as a number.
enum class BubbleAttrFlagType : int32_t {
    None = 0,
    Ice = 1,
    Cloud = 2,
    Tint = 4,
    Shield = 8,
    Punishment = 16,
    AttachedAnimal = 32,
};

constexpr BubbleAttrFlagType operator|(BubbleAttrFlagType a, BubbleAttrFlagType b) {
    return static_cast<BubbleAttrFlagType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr BubbleAttrFlagType operator&(BubbleAttrFlagType a, BubbleAttrFlagType b) {
    return static_cast<BubbleAttrFlagType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

}  // namespace KelvoGame::Bubble
