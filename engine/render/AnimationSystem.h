#pragma once
#include "engine/render/ComponentList.h"
#include "engine/runtime/WorldSystem.h"

namespace engine {

class Animation;
class Animator;
class ParticleSystem;

// The animation phase of the render module: clip animations, then animators, then particle systems,
// each in the order they were enabled.
class AnimationSystem : public WorldSystem {
public:
    // The current world's system; null without a world or without the system.
    static AnimationSystem* Current();

    ComponentList<Animation>& animations() { return m_animations; }
    ComponentList<Animator>& animators() { return m_animators; }
    ComponentList<ParticleSystem>& particleSystems() { return m_particleSystems; }

private:
    void OnAnimate() override;

    ComponentList<Animation> m_animations;
    ComponentList<Animator> m_animators;
    ComponentList<ParticleSystem> m_particleSystems;
};

}  // namespace engine
