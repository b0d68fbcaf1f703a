#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// A tag for bubble logic objects, with no behaviour (the controllers carry the logic).
class BubbleLogicType : public engine::Behaviour {};

}  // namespace KelvoGame::Bubble
