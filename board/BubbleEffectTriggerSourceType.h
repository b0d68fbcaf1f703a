#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// What set off a bubble's effect.
enum class BubbleEffectTriggerSourceType : int32_t {
    None = 0,
    Shooting = 1,
    HitByShootingBubble = 2,
    TimeOut = 3,
};

}  // namespace KelvoGame::Bubble
