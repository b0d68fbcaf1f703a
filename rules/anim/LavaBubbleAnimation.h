#pragma once
#include "core/List.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {
class LavaEffectEntity;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble::Play::Anim {

// Melts what a lava shot burnt, all in the frame of the burn: each bubble goes at once in a lava
// splash, then the lava itself. Nothing is scored and nothing holds the turn back.
class LavaBubbleAnimation : public engine::Behaviour {
public:
    static constexpr int kSplashPreload = 3;

    // The splash, a pooled particle that ends by itself; set by the scene.
    engine::Ref<LavaEffectEntity> m_lavaEffectTemplate;

    void OnTriggerLavaBubbleEvent(BubbleEntity* lavaBubble, const List<BubbleEntity*>& effectedBubbleList);

private:
    void OnEnable() override;
    void OnDestroy() override;
    void Splash(engine::Vector3 position) const;

    engine::Ref<GameLevel> m_gameLevel;
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play::Anim
