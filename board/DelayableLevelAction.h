#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// An early level action with a delay; the level-modify actions took its place. It does nothing.
class DelayableLevelAction : public engine::Behaviour {};

}  // namespace KelvoGame::Bubble
