#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// The value each game mode reports about itself; the values are bits.
enum class GameModeType : int32_t {
    CLASSIC = 1,
    WHEEL = 2,
    HIT = 4,
};

}  // namespace KelvoGame::Bubble
