#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// How a bubble occupies the board; every cell record stores it.
enum class BubbleGroupType : int32_t {
    Single = 0,         // one cell
    Group_Pattern = 1,  // one bubble over a fixed pattern of cells: a head cell and body cells
    Group_Chain = 2,    // a windmill ring: one bubble per cell, chained under one head
};

}  // namespace KelvoGame::Bubble
