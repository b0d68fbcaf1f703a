#pragma once
#include "board/BubbleHandle.h"
#include "core/List.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble::Play {

class BubbleShooterManager;

// At a win, fires every shot still left (both loaded bubbles and the whole queue) up from the turret
// in batches, so that they rain down into the collectors as bonus bubbles.
class BubbleFountain : public engine::Behaviour {
public:
    static constexpr int kBatchSize = 6;
    static constexpr float kBatchInterval = 0.1f;  // seconds between two batches

    float velocityRangeFrom = 8.0f;  // world units per second
    float velocityRangeTo = 9.0f;
    float angularVelocityRangeFrom = 0.1f;
    float angularVelocityRangeTo = 2.0f;
    float gravityScale = 0.5f;
    float mass = 1.0f;
    float drag = 0.1f;

    // Refused with an error while one runs.
    void StartFountain();
    bool IsRunning() const { return _isRunning; }

private:
    engine::Routine FountainSequence();
    // Keeps a regular bubble, hidden, for the fountain; any other is destroyed.
    static void Take(BubbleEntity* bubble, List<BubbleEntity*>& bubbles);
    void Launch(BubbleEntity& bubble, engine::Vector3 from, engine::Vector3 target) const;
    // A rising bubble touches nothing: fired six at a time from one point it would knock the others
    // down into the collector under the turret, which takes only what falls into it, and they would
    // roll out of the play area. It meets the world again once it comes down.
    static engine::Routine TouchOnceFalling(BubbleHandle bubble);

    bool _isRunning = false;
};

}  // namespace KelvoGame::Bubble::Play
