/*
 * Steps the listed components once per animation phase. Particle systems simulate last, so by then
 * the animations and animators of the same step have ticked.
 */
#include "engine/render/AnimationSystem.h"

#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace engine {

AnimationSystem* AnimationSystem::Current() {
    return World::Exists() ? World::Current().GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::OnAnimate() {
    m_animations.Each([](Animation& animation) { animation.Tick(); });
    m_animators.Each([](Animator& animator) { animator.Tick(); });
    m_particleSystems.Each([](ParticleSystem& system) { system.Simulate(); });
}

}  // namespace engine
