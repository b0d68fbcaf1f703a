#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Flies a freed ghost to the goal counter and counts it there; the turret stays locked (GhostWin) until
// it lands. One ghost at a time.
class GhostAnimation : public engine::Behaviour {
public:
    static constexpr float kFlightDuration = 1.0f;  // seconds

    engine::Ref<engine::Transform> m_effectRootTr;  // set by the play scene: the flying ghost, idle inactive

    void ShowWinAnim(BubbleEntity& ghostBubble);
    void OnAnimationComplete();

    BubbleEntity* m_ghostBubble() const { return _ghostBubble; }

private:
    BubbleEntity* _ghostBubble = nullptr;  // pending destroy, so its record is not reused before it lands
};

}  // namespace KelvoGame::Bubble::Play
