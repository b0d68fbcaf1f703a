/*
 * Starts the orb's looks anew on every spawn, setting the clip's speed before playing it; without
 * an animation the orb just flies.
 */
#include "presentation/AwardEffectEntity.h"

#include "engine/render/Animation.h"
#include "engine/render/AnimationState.h"

namespace KelvoGame::Bubble::Play {

void AwardEffectEntity::OnSpawn() {
    EntityBase::OnSpawn();
    engine::Animation* animation = m_animation.get();
    if (!animation) return;
    if (engine::AnimationState* main = animation->GetState("Main")) main->speed = _speed;
    animation->Play("Main");
}

}  // namespace KelvoGame::Bubble::Play
