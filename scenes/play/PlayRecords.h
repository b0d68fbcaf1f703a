#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// The play scene's records under `parent`: the play settings with the display colour of every bubble
// colour, the sprite set the bubbles draw their looks from, and the registry of pooled templates.
void BuildPlayRecords(engine::Transform* parent);

}  // namespace KelvoGame::Bubble
