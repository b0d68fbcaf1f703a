#pragma once
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// What acts around the board besides the bubbles: the bumper gadgets in the drop area with their
// dressing by episode, the rescued kittens beside the turret, the punishment volley and the queue of
// level-modify actions. Built after the shooter, whose drop-animal area it sets.
void BuildPlayGadgets(engine::Transform* root);

}  // namespace KelvoGame::Bubble
