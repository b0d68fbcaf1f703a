#pragma once
#include "board/BubbleHandle.h"
#include "core/List.h"
#include "core/RecyclableObjectRef.h"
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

// Carries out a colour remover: it bursts in its colour, aims a dart at every bubble its handler
// chose, and a quarter second later the darts go and the remover is gone. A dart pops only the very
// bubble it was aimed at, and only if nothing else took it meanwhile.
class DartAnimation : public engine::Behaviour {
public:
    static constexpr float kAimTime = 0.25f;  // seconds between the burst and the darts leaving

    void DoDarkAnimation(BubbleEntity* dartBubble, List<BubbleEntity*>* targetList);
    // A dart reached the graphic it was aimed at, or lost it.
    void OnDarkReach(const RecyclableObjectRef& target);

private:
    void OnEnable() override;
    void OnDestroy() override;
    // Owns the target list from the start; gives it back to the pool.
    engine::Routine DoDartAnimationCoroutine(BubbleHandle dart, List<BubbleEntity*>* targetList);

    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<BubbleAnimationManager> m_bubbleAnimationManager;
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play::Anim
