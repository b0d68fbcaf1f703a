#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// An early store of bubble records; the level loading took its place. It does nothing.
class BubbleDatabaseManager : public engine::Behaviour {};

}  // namespace KelvoGame::Bubble
