/*
 * Paints an animal bubble's cell sprite and, the first time a graphic is painted, hangs a skeleton
 * actor under the graphic's root. The graphic holds the actor, so later paints find it and make no
 * other. Its destroy event leads to RemoveSpine, which gives the actor back.
 */
#include "rules/bubblectrl/BubbleCtrl_PaintAnimalBubble.h"

#include "board/BubbleController.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "board/GameFactory.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "presentation/SpineEntity.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

void BubbleCtrl_PaintAnimalBubble::Subscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Subscribe(this, &BubbleCtrl_PaintAnimalBubble::OnPaintBubble);
}

void BubbleCtrl_PaintAnimalBubble::Unsubscribe(BubbleController& controller) {
    controller.m_onPaintBubbleEvent.Unsubscribe(this, &BubbleCtrl_PaintAnimalBubble::OnPaintBubble);
}

void BubbleCtrl_PaintAnimalBubble::OnPaintBubble(BubbleEntity* bubble) {
    BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    if (!graphic) return;
    if (engine::SpriteRenderer* renderer = graphic->m_spriteRenderer_1.get()) {
        // Without a grid sprite the renderer keeps the one it has, and it is enabled only if there
        // is one to show.
        if (m_gridSprite) renderer->SetSprite(m_gridSprite);
        if (renderer->sprite()) renderer->SetEnabled(true);
    }
    if (m_spineName == TemplateName::Invalid || graphic->m_spineEntity) return;
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    SpineEntity* actor = factory ? factory->CreateEntity<SpineEntity>(m_spineName) : nullptr;
    engine::Transform* root = graphic->m_rootObjectTr.get();
    if (!actor || !root) return;
    engine::Transform* actorTr = actor->transform();
    actorTr->SetParent(root, false);
    // Position and scale are relative to the root, so they are set once the actor is its child.
    actorTr->SetLocalPosition(m_spineLocalPosition);
    actorTr->SetLocalScale(m_spineLocalScale);
    actorTr->SetAsLastSibling();
    // From here on the early return above stops a second actor from being made.
    graphic->m_spineEntity = actor;
    graphic->m_onDestroyEvent.Subscribe(this, &BubbleCtrl_PaintAnimalBubble::RemoveSpine);
}

void BubbleCtrl_PaintAnimalBubble::RemoveSpine(BubbleGraphic* graphic) {
    // Once per actor: the pooled graphic would otherwise gather one subscription per use.
    graphic->m_onDestroyEvent.Unsubscribe(this, &BubbleCtrl_PaintAnimalBubble::RemoveSpine);
    // There may be no actor left: BubbleCtrl_RescuedAnimal clears this field when it takes the
    // actor for its run.
    if (SpineEntity* actor = graphic->m_spineEntity.get()) PoolExtensions::Despawn(actor);
    graphic->m_spineEntity = nullptr;
}

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
