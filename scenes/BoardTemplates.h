#pragma once
#include "engine/scene/TemplateRegistry.h"

namespace KelvoGame::Bubble {

// The templates of the board's pooled objects: the cell object with its spring, and the bubble
// graphics. A graphic is drawn 0.78 units across at scale 1; the board scales its root to the cell.
namespace BoardTemplates {
inline constexpr const char* kCellObject = "GridSpaceContainer";
inline constexpr const char* kRegularGraph = "RegularBubbleGraph";
inline constexpr const char* kDragonShieldGraph = "DragonShieldGraph";
// A 128 px bubble picture at 100 px per unit, drawn bubble-sized.
inline constexpr float kGraphicSize = 0.78f;  // units across at scale 1
inline constexpr float kSpriteScale = kGraphicSize / 1.28f;

void Register(engine::TemplateRegistry& templates);
}  // namespace BoardTemplates

}  // namespace KelvoGame::Bubble
