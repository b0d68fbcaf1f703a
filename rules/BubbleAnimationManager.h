#pragma once
#include "board/BubbleHandle.h"
#include "board/TemplateName.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {
class RecyclableObject;
}  // namespace KelvoGame

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

class AttachedAnimalEntity;

// The board's animations, which carry out the removals the rules decide. They report nothing to the turn
// loop: a bubble handed to a sequence is pending destroy at once, so no search or rule takes it again,
// and the sequence removes it over the next frames; one whose record was spawned again as another bubble
// meanwhile (taken by something else) is left alone. Every sequence runs on this object. The board's
// particles go under the particle root and end by themselves.
class BubbleAnimationManager : public engine::Behaviour {
public:
    // Starts the pop on this object.
    void ShowMatchAnimation(BubbleEntity& bubble, float delay);
    // The pop: pending destroy at once, detached after the delay, scored when a colour match chose it,
    // destroyed one frame later. A bubble without a graphic goes at once, unscored.
    engine::Routine MatchAnimationCoroutine(BubbleHandle bubble, float delay);
    // Starts the end of a caught bubble on this object.
    void ShowCollectedAnimation(BubbleEntity& bubble, float delay);
    // The end of a bubble that was caught after falling; one still on the board is an error.
    engine::Routine CollectedAnimationCoroutine(BubbleHandle bubble, float delay);

    // The black hole swallows the shot that hit it: the shot leaves the board and spirals into it over
    // 1.5 s, shrinking, and is destroyed at the end. Nothing when the black hole is off the board or
    // either bubble has no graphic.
    engine::Routine AbsorbBubbleCoroutine(BubbleEntity* bubble, BubbleHandle targetBubble);

    // Board effects at a world point, each with its sound; none without its template. A colourless
    // bubble makes no colour pop.
    engine::GameObject* ShowMatchAnimationAtPoint(engine::Vector3 pos, const BubbleEntity* bubble);
    engine::GameObject* ShowWoodBreakAnimationAtPoint(engine::Vector3 pos);
    engine::GameObject* ShowWoodExplosionAnimationAtPoint(engine::Vector3 pos);
    engine::GameObject* ShowExplosionAnimationAtPoint(engine::Vector3 pos);
    // Particles where the bubble is, when it is anywhere.
    void ShowTintAnimation(BubbleEntity& bubble);
    void ShowCloudOffAnimation(BubbleEntity& bubble);
    // A fire trail that follows the bubble's graphic.
    void ShowBubbleFireAnimation(BubbleEntity& bubble);
    // The points of a popped bubble, floating up where it was.
    void ShowScoreForMatchedBubble(BubbleEntity& bubble, int score);
    // The combo count over a world point; nothing when no popup can be made.
    void ShowComboEffect(engine::Vector3 pos, int comboCount);
    // The praise of a big match in super mode, over a world point.
    void ShowPlayingParseEffect(engine::Vector3 pos, int matchedCount);
    // A collected attached animal leaves: after the delay and one frame it goes back to its pool.
    void ShowAttachedAnimalCollectedAnimation(AttachedAnimalEntity& animal, float delay);
    engine::Routine AttachedAnimalCollectedAnimationCoroutine(engine::Ref<AttachedAnimalEntity> animal,
                                                              float delay);

private:
    // A word of the board's bubbles object at (pos.x, pos.y, -4); none without its template.
    template <typename Hint>
    static Hint* SpawnHint(TemplateName name, engine::Vector3 pos);
    // The template's next particle under the particle root, at the world point.
    static engine::GameObject* SpawnParticle(RecyclableObject* particleTemplate, engine::Vector3 pos);
    // The same just in front of the bubble's cell, or of its graphic once it has left the board.
    static void SpawnParticleAtBubble(RecyclableObject* particleTemplate, BubbleEntity& bubble);
};

}  // namespace KelvoGame::Bubble::Play
