#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// An early tag for bubble logic objects; the controllers took its place. It does nothing.
class BubbleLogicType : public engine::Behaviour {};

}  // namespace KelvoGame::Bubble
