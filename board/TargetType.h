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

// The goal's name as level designers write it ("None" for no goal).
constexpr const char* GoalName(TargetType target) {
    switch (target) {
        case TargetType::SaveGhost:
            return "SaveGhost";
        case TargetType::DestroyDevil:
            return "DestroyDevil";
        case TargetType::SaveAnimal:
            return "SaveAnimal";
        case TargetType::Collection:
            return "Collection";
        case TargetType::None:
            break;
    }
    return "None";
}

}  // namespace KelvoGame::Bubble
