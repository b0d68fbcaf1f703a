#pragma once
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// The board's animations, which carry out the removals the rules decide. For now the two ends of a bubble
// that the bubble controller starts, without their score and colour particle, and the cloud-off effect;
// the rest arrives with the board animations.
class BubbleAnimationManager : public engine::Behaviour {
public:
    // The pop: at once pending destroy (so no search or rule takes it again), detached after the delay,
    // destroyed one frame later. A bubble without a graphic goes at once.
    engine::Routine MatchAnimationCoroutine(BubbleEntity* bubble, float delay);
    // The end of a bubble that was caught after falling; one still on the board is an error.
    engine::Routine CollectedAnimationCoroutine(BubbleEntity* bubble, float delay);
    // The cloud-off particle where the bubble is, when it is anywhere.
    void ShowCloudOffAnimation(BubbleEntity& bubble);
};

}  // namespace KelvoGame::Bubble::Play
