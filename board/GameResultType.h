#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// How a play of a level ended.
enum class GameResultType : int32_t { None = 0, Win = 1, Lost = 2, Surrender = 3 };

}  // namespace KelvoGame::Bubble
