#pragma once

namespace KelvoGame::Bubble {

// The player's item kinds (boosters, pre-game items, coins), a signed 32-bit value.
class GameItem {
public:
    enum class Type : int;
};

}  // namespace KelvoGame::Bubble
