#pragma once
#include "board/BubbleHandle.h"
#include "core/List.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {
class BubbleAnimationManager;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble::Play::Anim {

// Pops a colour-matched group: the farther a bubble lies from the shot in the group, the later it goes,
// so the pop spreads out from where the shot landed. The hang search and the scroll wait for the first
// pops. Several groups may be popping at once, each in its own sequence.
class MatchAnimation : public engine::Behaviour {
public:
    static constexpr float kPopDelay = 0.1f;          // seconds before the shot's own pop
    static constexpr float kPopDelayPerStep = 0.05f;  // seconds more per step away from the shot
    static constexpr float kHangHold = 0.1f;
    static constexpr float kScrollHold = 0.1f;

    // The matcher's event; the start bubble is not used.
    void OnMatchBubble(BubbleEntity* startBubble, const List<BubbleEntity*>& effectedBubbleList);
    // The delayed removal of one matched bubble.
    void ProcessWithDelay(BubbleEntity& bubble, float delay);

private:
    void OnEnable() override;
    void OnDestroy() override;
    // Copies the group before its first wait: the list is its start bubble's and goes with it.
    engine::Routine MatchCoroutine(const List<BubbleEntity*>& effectedBubbleList);
    // Only a colour match tells the popped bubble's neighbours: wood wears down, tints recolour.
    engine::Routine ProcessWithDelayCoroutine(BubbleHandle bubble, float delay);

    engine::Ref<GameLevel> m_gamelevel;
    engine::Ref<BubbleAnimationManager> m_bubbleAnimationManager;
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play::Anim
