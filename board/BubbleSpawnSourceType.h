#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// Why a bubble was created. Every new bubble starts as Predefine, the level file's own.
enum class BubbleSpawnSourceType : int32_t {
    Predefine = 0,
    Player = 1,
    BubbleGenerator = 2,
    UserReplenishment = 3,
    Inventory = 4,
    MagicBottle = 5,
    Tutorials = 6,
    Punishment = 7,
};

}  // namespace KelvoGame::Bubble
