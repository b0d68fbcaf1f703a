#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "presentation/ParticleEntity.h"
#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// A fixed sprite, with a particle of its own on the graphic when the kind has one.
class BubbleCtrl_SimplePaint : public BubbleCtrlBehaviour {
public:
    std::shared_ptr<engine::Sprite> m_sprite;        // set by the play scene
    engine::Ref<ParticleEntity> m_particleTemplate;  // none: no particle

    void OnPaintBubble(BubbleEntity* bubble);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
