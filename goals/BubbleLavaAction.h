#pragma once
#include "goals/LevelModifyAction.h"

namespace KelvoGame::Bubble::Play {

// A lava step as a queued action; it does nothing of its own.
class BubbleLavaAction : public LevelModifyAction {
public:
    std::string_view ActionName() const override { return "BubbleLavaAction"; }
};

}  // namespace KelvoGame::Bubble::Play
