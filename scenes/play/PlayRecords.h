#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// The play scene's records under `parent`: the play settings with the display colour of every bubble
// colour, the sprite set the bubbles draw their looks from, and the registry of pooled templates.
void BuildPlayRecords(engine::Transform* parent);
// A bubble picture of the generated art by its name ("bubble_red", "wood", ...).
std::shared_ptr<engine::Sprite> BubblePicture(const char* name);

}  // namespace KelvoGame::Bubble
