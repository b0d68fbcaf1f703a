#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// The ability an effect bubble was set off with, recorded on the bubble.
enum class BubbleEffectAbilityType : int32_t {
    None = 0,
    ColorMatch = 1,
    Light = 2,
};

}  // namespace KelvoGame::Bubble
