#pragma once
#include "board/BubbleColor.h"
#include "engine/math/Color.h"

namespace KelvoGame::Bubble {

// One colour of a level's palette: the tint that sprites and effects of that bubble colour get.
struct BubbleColorMap {
    BubbleColor::Color bubbleColor = BubbleColor::None;
    engine::Color realColor = engine::Color::white();
};

}  // namespace KelvoGame::Bubble
