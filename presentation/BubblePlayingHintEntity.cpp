/*
 * Resets a pooled word on spawn, waits for the animation message, then plays one tween sequence
 * whose end despawns it. The message table ties the name "OnAnimOver" to the method. The sequence
 * is registered under the entity's transform, and OnDespawn stops it by that same key, so the two
 * must stay the same.
 */
#include "presentation/BubblePlayingHintEntity.h"

#include "core/PoolExtensions.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "presentation/SpriteGroup.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr engine::Vector3 kSpawnPosition{0.0f, 0.0f, -1.0f};
constexpr float kSpawnScale = 0.2f;
constexpr float kEndScale = 0.3f;

}  // namespace

const engine::MessageTable* BubblePlayingHintEntity::messageTable() const {
    static const engine::MessageTable table{{{"OnAnimOver", &BubblePlayingHintEntity::OnAnimOver}}};
    return &table;
}

void BubblePlayingHintEntity::OnSpawn() {
    EntityBase::OnSpawn();
    engine::Transform* tr = transform();
    // Position, alpha and scale are all put back because the last flight left the word raised,
    // faded and at the end scale.
    tr->SetLocalPosition(kSpawnPosition);
    if (SpriteGroup* group = rootGroup.get()) group->SetAllAlpha(1.0f);
    tr->SetLocalScale({kSpawnScale, kSpawnScale, 1.0f});
}

void BubblePlayingHintEntity::OnAnimOver() {
    engine::Transform* tr = transform();
    // Once the delay is over, the move, the fade and the scaling are joined and run side by side.
    // The rise counts from the height at this moment, so y 0 ends at 0.5 with the default yDelta.
    engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .Append(engine::DOLocalMoveY(tr, tr->localPosition().y + yDelta, duration))
        .Join(engine::Tweens::Float(1.0f, targetAlpha, duration,
                                    [this](float alpha) {
                                        if (SpriteGroup* group = rootGroup.get()) group->SetAllAlpha(alpha);
                                    })
                  .SetEase(engine::Ease::OutSine))
        .Join(engine::DOScale(tr, engine::Vector3{kEndScale, kEndScale, 1.0f}, duration))
        .OnComplete([this] { PoolExtensions::Despawn(this); })
        .SetTarget(tr);
}

void BubblePlayingHintEntity::OnDespawn() {
    // A fade cut short must not give back a later spawn of this word.
    engine::DOKill(transform());
    EntityBase::OnDespawn();
}

void BubblePlayingHintEntity::LateUpdate() {
    // Sets the world rotation after the frame's updates, which cancels whatever turn the parent
    // made.
    transform()->SetRotation(engine::Quaternion::identity());
}

}  // namespace KelvoGame::Bubble::Play
