#pragma once
#include "board/BubbleHandle.h"
#include "core/List.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class BubbleGraphic;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {
class BubbleAnimationManager;
class DartEntity;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble::Play::Anim {

// Carries out a colour remover: it bursts in its colour, aims a dart at every bubble its handler
// chose, and a quarter second later the darts go and the remover is gone. A dart pops only the very
// bubble it was aimed at, and only if nothing else took it meanwhile.
class DartAnimation : public engine::Behaviour {
public:
    static constexpr float kAimTime = 0.25f;  // seconds between the burst and the darts leaving
    static constexpr int kDartPreload = 10;

    engine::Ref<DartEntity> m_darkTemplate;  // set by the scene

    void DoDarkAnimation(BubbleEntity* dartBubble, List<BubbleEntity*>* targetList);
    // A dart reached the graphic it was aimed at, or lost it; it goes back to its pool.
    void OnDarkReach(DartEntity* dartEntity);

private:
    void OnEnable() override;
    void OnDestroy() override;
    // A dart at `from`, aimed at the graphic's spawn of now and listened to.
    DartEntity* SpawnDart(engine::Vector3 from, const BubbleGraphic* target);
    // Owns the target list from the start; gives it back to the pool.
    engine::Routine DoDartAnimationCoroutine(BubbleHandle dart, List<BubbleEntity*>* targetList);

    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<BubbleAnimationManager> m_bubbleAnimationManager;
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play::Anim
