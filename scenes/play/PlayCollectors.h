#pragma once
#include "engine/scene/Transform.h"
#include "goals/BubbleCollectorKind.h"

namespace KelvoGame::Bubble {

// What catches the bubbles that fall off the board: one collector of each kind under the bottom of the
// view, asleep until the level is known and the one it calls for wakes; the ground they stand on; and
// the escape zone far below them for whatever got past.
void BuildPlayCollectors(engine::Transform* root);

// Wakes the collector of that kind; the others stay asleep. The play scene does it once its level is
// known, before the screen is laid out.
void WakePlayCollector(engine::Transform* root, Play::BubbleCollectorKind kind);

}  // namespace KelvoGame::Bubble
