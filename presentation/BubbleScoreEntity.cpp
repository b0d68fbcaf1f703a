/*
 * Animates the text's transform instead of the entity's own once the appear animation reports its
 * end, and despawns the entity when the sequence completes. OnDespawn stops what may still run
 * before the base class takes over.
 */
#include "presentation/BubbleScoreEntity.h"

#include "core/PoolExtensions.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kEndScale = 0.5f;

}  // namespace

const engine::MessageTable* BubbleScoreEntity::messageTable() const {
    static const engine::MessageTable table{{{"OnAnimOver", &BubbleScoreEntity::OnAnimOver}}};
    return &table;
}

void BubbleScoreEntity::OnAnimOver() {
    engine::TextMesh* text = textMesh.get();
    if (!text) {
        // Giving the entity back otherwise hangs on the sequence's end, so with no text to animate
        // it has to happen here.
        PoolExtensions::Despawn(this);
        return;
    }
    engine::Transform* tr = text->transform();
    // The base class spawns the text at local y 0, so unless the animation moved it, the defaults
    // take it to 0.5 in half a second.
    engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .Append(engine::DOLocalMoveY(tr, tr->localPosition().y + yDelta, duration))
        .Join(engine::DOFade(text, targetAlpha, duration).SetEase(engine::Ease::OutSine))
        .Join(engine::DOScale(tr, engine::Vector3{kEndScale, kEndScale, 1.0f}, duration))
        .OnComplete([this] { PoolExtensions::Despawn(this); })
        .SetTarget(tr);
}

void BubbleScoreEntity::OnDespawn() {
    // A fade cut short must not give back a later spawn of this label.
    if (engine::TextMesh* text = textMesh.get()) {
        // The sequence is keyed to the text's transform, while a tween made on the text itself is
        // keyed to the text, hence two kills.
        engine::DOKill(text->transform());
        engine::DOKill(text);
    }
    BubbleScoreEntityBase::OnDespawn();
}

}  // namespace KelvoGame::Bubble::Play
