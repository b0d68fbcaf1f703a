#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// The words over the board: the combo count and the praise of a big match. Registers both templates
// and gives them to the template registry.
void BuildPlayHints(engine::Transform* root);

}  // namespace KelvoGame::Bubble
