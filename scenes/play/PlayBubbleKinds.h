#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// A controller per bubble kind under `parent`, under the object of the controller manager, each with
// its kind's pattern, hit points and graphic (a scene copy of the graphic template under `templates`)
// and the behaviours that make the kind what it is: how it is drawn, what a hit or a match next to it
// does, and what becomes of it when it is left hanging.
void BuildPlayBubbleKinds(engine::Transform* parent, engine::Transform* templates);

}  // namespace KelvoGame::Bubble
