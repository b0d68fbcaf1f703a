#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// The floating numbers of the play scene: the points over a popped bubble, and the label of a
// collector's catches. Registers both templates and gives the first to the template registry.
void BuildPlayScores(engine::Transform* root);

// The template name of the catch label, which every collector copies into its scene.
inline constexpr const char* kBucketScoreTemplate = "BucketScore";

}  // namespace KelvoGame::Bubble
