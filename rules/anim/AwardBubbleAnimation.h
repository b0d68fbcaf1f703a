#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play::Anim {

// Cashes in an award bubble: it leaves the board at once with its chime, and three orbs fly from it to
// the turret, each a regular shot more when it lands.
class AwardBubbleAnimation : public engine::Behaviour {
public:
    static constexpr int kAwardCount = 3;

    void OnTriggerAwardBubbleEvent(BubbleEntity* bubble);

private:
    void OnEnable() override;
    void OnDestroy() override;

    engine::Ref<GameLevel> m_gameLevel;
    bool _subscribed = false;
};

}  // namespace KelvoGame::Bubble::Play::Anim
