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

// Blows up what a bomb reached: a frame after the blast the bomb goes in its explosion, and the
// bubbles it reached pop a moment later. The hang search waits long enough for the pops to show
// before anything they held falls.
class ExplosionAnimation : public engine::Behaviour {
public:
    static constexpr float kPopDelay = 0.1f;  // seconds after the explosion
    static constexpr float kHangHold = 0.5f;

    void OnExplosionBubblesEvent(BubbleEntity* bombBubble, const List<BubbleEntity*>& bubblesList);

private:
    void OnEnable() override;
    void OnDestroy() override;
    // Takes a copy made during the event: the handler's list goes back to the pool when it returns.
    engine::Routine ExplosionCoroutine(BubbleHandle bomb, List<BubbleHandle>* blasted);

    engine::Ref<GameLevel> m_gameLeve;
    engine::Ref<BubbleAnimationManager> m_bubbleAnimationManager;
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play::Anim
