#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// A store of bubble records with no behaviour: the level loading holds the records.
class BubbleDatabaseManager : public engine::Behaviour {};

}  // namespace KelvoGame::Bubble
