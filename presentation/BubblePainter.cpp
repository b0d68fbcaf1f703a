/*
 * Switches a regular bubble's graphic from its own sprite renderer to the overlay one, which takes
 * the ice sprite; other kinds, and a bubble without a graphic, stay as they are.
 */
#include "presentation/BubblePainter.h"

#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "board/GamePlayResource.h"
#include "core/CachedComponent.h"
#include "engine/render/SpriteRenderer.h"

namespace KelvoGame::Bubble::Play {

void BubblePainter::PaintIce(BubbleEntity& bubble) {
    BubbleGraphic* graphic = bubble.m_bubbleGraphic.get();
    if (!graphic || bubble.m_bubbleType() != BubbleType::RegularBubble) return;
    const GamePlayResource* resource = CachedComponent<GamePlayResource>::Instance();
    if (engine::SpriteRenderer* own = graphic->m_spriteRenderer_1.get()) own->SetEnabled(false);
    if (engine::SpriteRenderer* overlay = graphic->m_spriteRenderer_2.get()) {
        overlay->SetEnabled(true);
        // Without a GamePlayResource the overlay still shows, with whatever sprite it had before.
        if (resource) overlay->SetSprite(resource->m_iceBubbleSprite);
    }
}

}  // namespace KelvoGame::Bubble::Play
