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

// Clears the row a light bubble struck: a frame after the strike the struck bubbles pop a moment apart
// from the light's own end, and a struck windmill falls whole rather than popping. The hang search
// waits for the pops to show.
class LightAnimaton : public engine::Behaviour {
public:
    static constexpr float kPopDelay = 0.2f;
    static constexpr float kHangHold = 0.5f;

    void OnLightBubbles(BubbleEntity* lightBubble, const List<BubbleEntity*>& effectedBubbleList);
    // The light's own end, after at least one frame.
    engine::Routine ShowLightAnimation(BubbleHandle lightBubble, float delay);
    // The removal of one struck bubble.
    void ShowDestroyAnimation(BubbleEntity& bubble, float delay);

private:
    void OnEnable() override;
    void OnDestroy() override;
    engine::Routine LightCoroutine(BubbleHandle lightBubble, List<BubbleHandle>* struck);

    engine::Ref<GameLevel> m_gameLeve;
    engine::Ref<BubbleAnimationManager> m_bubbleAnimationManager;
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play::Anim
