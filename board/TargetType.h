#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// The goal of a level; it also chooses the game mode the level is played in.
enum class TargetType : int32_t {
    None = 0,  // no goal: the play scene refuses to set up such a level
    SaveGhost = 1,
    DestroyDevil = 2,
    SaveAnimal = 3,
    Collection = 4,
};

}  // namespace KelvoGame::Bubble
