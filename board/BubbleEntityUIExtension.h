#pragma once
#include "board/BubbleColor.h"

namespace KelvoGame::Bubble {

class BubbleGraphic;

// Questions asked of a bubble's graphic about the bubble it shows.
class BubbleEntityUIExtension {
public:
    BubbleEntityUIExtension() = delete;

    // The colour of the graphic's bubble; None while the graphic shows no bubble.
    static BubbleColor::Color GetColor(const BubbleGraphic& graphic);
};

}  // namespace KelvoGame::Bubble
