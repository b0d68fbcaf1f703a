#pragma once
#include "board/BubbleColor.h"
#include "board/BubbleType.h"

namespace KelvoGame::Bubble {

// A kind of bubble named by its type and colour together.
struct BubbleTypeColor {
    BubbleType::Type type{};
    BubbleColor::Color color{};
};

}  // namespace KelvoGame::Bubble
