#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// The soft spring on every cell object that pulls it back to its cell after a push. For now only what
// the cell objects set on it; the spring step, its sleep and its settings join it with the bubble
// graphics, and Reset then also puts the spring to sleep.
class BubbleAnchor : public engine::Behaviour {
public:
    // The cell's position, local to the bubble container.
    engine::Vector2 m_targetPosition() const { return _targetPosition; }
    void SetTargetPosition(engine::Vector2 position) { _targetPosition = position; }

    engine::Ref<engine::Transform> m_targetTr;  // what the spring moves: the cell object itself

    // Called each time the cell object is initialised for a bubble.
    void Reset() {}

private:
    engine::Vector2 _targetPosition;
};

}  // namespace KelvoGame::Bubble
