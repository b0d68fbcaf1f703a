/*
 * Uses the animator's enabled flag as its play state: off from the spawn until PlayAnimation, then
 * watched by Update until the run ends.
 */
#include "presentation/SkillEffectEntity.h"

#include "core/PoolExtensions.h"
#include "engine/render/Animator.h"

namespace KelvoGame::Bubble::Play {

void SkillEffectEntity::OnSpawn() {
    EntityBase::OnSpawn();
    if (engine::Animator* animator = _animator.get()) animator->SetEnabled(false);
}

void SkillEffectEntity::PlayAnimation() {
    if (engine::Animator* animator = _animator.get()) animator->SetEnabled(true);
}

void SkillEffectEntity::Update() {
    const engine::Animator* animator = _animator.get();
    // normalizedTime counts runs of the state, so a value above 1 means the first is complete.
    if (IsSpawned() && animator && animator->enabled() &&
        animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f)
        PoolExtensions::Despawn(this);
}

}  // namespace KelvoGame::Bubble::Play
