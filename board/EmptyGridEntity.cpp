/*
 * Marks an empty cell: caches its rigid body on waking, switches that body's simulation, and
 * scales the object to the cell.
 */
#include "board/EmptyGridEntity.h"

#include <algorithm>

#include "core/GameUtil.h"

namespace KelvoGame::Bubble {

void EmptyGridEntity::Awake() {
    EntityBase::Awake();
    body = GetComponent<engine::Rigidbody2D>();
}

void EmptyGridEntity::SetEnablePhysics(bool enable) {
    if (body) body->SetSimulated(enable);
}

void EmptyGridEntity::UpdateRadius(float gridRadius) {
    if (!spriteRender || !spriteRender->sprite()) return;
    const engine::Vector2 size = GameUtil::GetSpriteOriginalSize(*spriteRender->sprite());
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // The smaller ratio wins so that neither side sticks out: radius 0.5 and a 2 by 1 sprite give
    // min(0.5, 1) = 0.5.
    const float s = std::min(2.0f * gridRadius / size.x, 2.0f * gridRadius / size.y);
    engine::Transform* tr = transform();
    tr->SetLocalScale({s, s, tr->localScale().z});
}

}  // namespace KelvoGame::Bubble
