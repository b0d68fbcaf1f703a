#include "goals/CollectEscapeBubble.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleLayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Log.h"
#include "goals/ICollectable.h"

namespace KelvoGame::Bubble::Play {

void CollectEscapeBubble::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->gameObject()->layer() != BubbleLayer::HangLayerIndex) {
        engine::Log::Error("Bug here");
        return;
    }
    const BubbleGraphic* graphic = other->GetComponentInParent<BubbleGraphic>(true);
    if (BubbleEntity* bubble = graphic ? graphic->m_bubbleEntity : nullptr) {
        engine::Log::Error("CollectEscapeBubble ", BubbleType::TypeToName(bubble->m_bubbleType()));
        BubbleEntityExtension::DestroyBubble(*bubble);
        return;
    }
    // Another falling thing, a pooled entity say, ends as if it had been caught: left alone it would
    // fall for ever and hold up the end of the turn.
    if (auto* collectable = other->GetComponentInParent<ICollectable>(true)) {
        engine::Log::Error("CollectEscapeBubble ", other->gameObject()->name());
        collectable->OnCollected();
        return;
    }
    engine::Log::Error("Bug here");
}

}  // namespace KelvoGame::Bubble::Play
