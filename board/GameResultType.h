#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// The result of one play of a level; None while it is still being played.
enum class GameResultType : int32_t {
    None = 0,
    Win = 1,
    Lost = 2,
    Surrender = 3,
};

}  // namespace KelvoGame::Bubble
