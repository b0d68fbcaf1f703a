#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// The marker of a level action with a delay; it has no behaviour (the level-modify actions carry it).
class DelayableLevelAction : public engine::Behaviour {};

}  // namespace KelvoGame::Bubble
