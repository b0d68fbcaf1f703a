/*
 * Paints a bubble on the controller's paint event, setting the sprite each time and adding a
 * pooled particle the first time. The particle is kept on the graphic, not here, so one behaviour
 * can serve many bubbles.
 */
#include "rules/bubblectrl/BubbleCtrl_SimplePaint.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "core/PoolExtensions.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_SimplePaint::Subscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Subscribe(this, &BubbleCtrl_SimplePaint::OnPaintBubble);
}

void BubbleCtrl_SimplePaint::Unsubscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Unsubscribe(this, &BubbleCtrl_SimplePaint::OnPaintBubble);
}

void BubbleCtrl_SimplePaint::OnPaintBubble(BubbleEntity* bubble) {
    BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    if (!graphic) return;
    // Sprite and particle don't depend on each other: a graphic without this renderer can still
    // get its particle.
    if (engine::SpriteRenderer* renderer = graphic->m_spriteRenderer_1.get()) {
        renderer->SetEnabled(true);
        renderer->SetSprite(m_sprite);
    }
    // Once per graphic: a repaint keeps the particle it has.
    if (!m_particleTemplate || graphic->m_particleEntity) return;
    ParticleEntity* particle = PoolExtensions::SpawnEntity(m_particleTemplate.get());
    if (!particle) return;
    graphic->m_particleEntity = particle;
    engine::Transform* particleTr = particle->transform();
    particleTr->SetParent(graphic->transform(), false);
    // Local to the graphic, so set after the parent; the small z keeps the particle just off the
    // graphic's plane.
    particleTr->SetLocalPosition({0.0f, 0.0f, -0.002f});
    particleTr->SetAsLastSibling();
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
