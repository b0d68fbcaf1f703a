#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// How a bubble was removed; a bubble whose match type is not None no longer counts as alive.
enum class BubbleMatchType : int32_t {
    None = 0,
    Any = 1,
    Lava = 2,
    Rainbow = 3,
    Color = 4,
    Hang = 5,
    HitByTouch = 6,
    Light = 7,
    Player = 8,
    SmallBomb = 9,
    Wall = 10,
    BlackHole = 11,
    Fire = 12,
    BurnSkill = 13,
    IceSkill = 14,
    Bomb = 15,
    End = 16,
};

}  // namespace KelvoGame::Bubble
