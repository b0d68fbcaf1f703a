#pragma once
#include "engine/scene/Behaviour.h"
#include "goals/ICollectable.h"

namespace KelvoGame::Bubble::Play {

// The part of a bubble's graphic that a collector catches: the bubble stops falling and ends with its
// collected animation.
class CollectableBubble : public engine::Behaviour, public ICollectable {
public:
    bool OnCollected() override;
};

}  // namespace KelvoGame::Bubble::Play
