#pragma once
#include "engine/scene/Behaviour.h"
#include "goals/ICollectable.h"

namespace KelvoGame::Bubble::Play {

// Lets a collector catch a pooled entity that falls: caught, it goes back to its pool.
class DespawnOnCollect : public engine::Behaviour, public ICollectable {
public:
    bool OnCollected() override;
};

}  // namespace KelvoGame::Bubble::Play
