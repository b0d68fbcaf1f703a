#pragma once
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// The board's animations, which carry out the removals the rules decide. They report nothing to the turn
// loop: a bubble handed to a sequence is pending destroy at once, so no search or rule takes it again,
// and the sequence removes it over the next frames. Every sequence runs on this object.
class BubbleAnimationManager : public engine::Behaviour {
public:
    // Starts the pop on this object.
    void ShowMatchAnimation(BubbleEntity& bubble, float delay);
    // The pop: pending destroy at once, detached after the delay, scored when a colour match chose it,
    // destroyed one frame later. A bubble without a graphic goes at once, unscored.
    engine::Routine MatchAnimationCoroutine(BubbleEntity* bubble, float delay);
    // Starts the end of a caught bubble on this object.
    void ShowCollectedAnimation(BubbleEntity& bubble, float delay);
    // The end of a bubble that was caught after falling; one still on the board is an error.
    engine::Routine CollectedAnimationCoroutine(BubbleEntity* bubble, float delay);

    // The colour pop's sound; a colourless bubble makes none.
    void ShowMatchAnimationAtPoint(const BubbleEntity& bubble);
    // The cloud-off particle where the bubble is, when it is anywhere.
    void ShowCloudOffAnimation(BubbleEntity& bubble);
};

}  // namespace KelvoGame::Bubble::Play
