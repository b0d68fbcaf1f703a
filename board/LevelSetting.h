#pragma once

namespace KelvoGame::Bubble {

// A level number with the kind of game played on it.
struct LevelSetting {
    enum class GameType : int {
        CLEAR_TOP = 0,
        SAVE_FRIEND = 1,
        INVALID = 2,
    };

    int name = 0;
    GameType type = GameType::INVALID;
};

}  // namespace KelvoGame::Bubble
