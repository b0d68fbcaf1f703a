#pragma once
#include "engine/runtime/Routine.h"
#include "presentation/BubbleVisualEffect.h"

namespace KelvoGame::Bubble::Play {

// Three strips sweeping across the top rows of the board, with a swoosh out to both sides.
class AssimilateVisualEffect : public BubbleVisualEffect {
public:
    static constexpr int kStrips = 3;
    static constexpr float kDespawnDelay = 1.0f;

    int m_fromTopRow = 0;  // hex row of the top strip; the others are the two below it

    void TriggerEffect() override;

private:
    engine::Routine Sweep();
};

}  // namespace KelvoGame::Bubble::Play
