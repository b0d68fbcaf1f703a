#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// What catches the bubbles that fall off the board: the plain collector just under the bottom of the
// view, on which the turret stands, and the escape zone far below it for whatever got past.
void BuildPlayCollectors(engine::Transform* root);

}  // namespace KelvoGame::Bubble
