#pragma once
#include "engine/scene/TemplateRegistry.h"

namespace KelvoGame::Bubble {

// The templates of the board's pooled objects: the cell object with its spring, and the bubble
// graphics. A graphic is drawn 0.78 units across at scale 1; the board scales its root to the cell.
class BoardTemplates {
public:
    static constexpr const char* kCellObject = "GridSpaceContainer";
    static constexpr const char* kRegularGraph = "RegularBubbleGraph";
    static constexpr const char* kDragonShieldGraph = "DragonShieldGraph";
    // A 128 px bubble picture at 100 px per unit, drawn bubble-sized.
    static constexpr float kGraphicSize = 0.78f;  // units across at scale 1
    static constexpr float kSpriteScale = kGraphicSize / 1.28f;

    BoardTemplates() = delete;

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace KelvoGame::Bubble
