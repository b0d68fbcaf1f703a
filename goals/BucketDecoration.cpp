/*
 * Lifts a sprite by half its scaled height; without a renderer or a picture the position stays as
 * it was.
 */
#include "goals/BucketDecoration.h"

#include "core/GameUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::Play {

void BucketDecoration::OnFinishSetup() {
    BaseGameService::OnFinishSetup();
    _spriteRender = GetComponent<engine::SpriteRenderer>();
    const engine::SpriteRenderer* sprite = _spriteRender.get();
    if (!sprite || !sprite->sprite()) return;
    engine::Transform* tr = transform();
    const float height = GameUtil::GetSpriteOriginalSize(*sprite->sprite()).y;
    engine::Vector3 local = tr->localPosition();
    // Relies on a pivot at mid-height: a picture 4 units tall at scale 0.5 goes to y = 1.
    local.y = height / 2.0f * tr->localScale().y;
    tr->SetLocalPosition(local);
}

}  // namespace KelvoGame::Bubble::Play
