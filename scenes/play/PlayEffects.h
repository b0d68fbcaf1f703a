#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// The pooled effects of the play scene under `root`: a template per board effect of the factory, the
// registry's animal, award and plane entries and the lava splash, each a short burst of particles in
// the look of what it shows (the fire trail loops while its shot flies), and the registry's dragon of
// the hit mode. Runs after the board and the turn are built, as it fills their template fields.
void BuildPlayEffects(engine::Transform* root);

}  // namespace KelvoGame::Bubble
