#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// The cell patterns of multi-cell bubbles (offsets in BubbleUtility::GetPatternPoint).
enum class BubbleGroupPatternType : int32_t {
    None = 0,
    T3 = 1,  // the head and the two cells below it
    T7 = 2,  // the head and its six neighbours
};

}  // namespace KelvoGame::Bubble
