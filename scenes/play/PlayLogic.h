#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// The play's sequences under `root`: the logic manager with the start, win and lose sequences it runs
// one at a time.
void BuildPlayLogic(engine::Transform* root);

}  // namespace KelvoGame::Bubble
