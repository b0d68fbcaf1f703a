#pragma once
#include "core/EntityBase.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play {

// The pooled trail drawn behind a shot in flight, and the flame on a fire bubble.
class TailParticle : public EntityBase {
public:
    engine::Ref<engine::ParticleSystem> m_particleSystem;  // template setting

    // Looping and emitting from now on.
    void Play();
    // Stops emitting at once and gives the trail back to its pool once its last particle has gone.
    void DespawnOnParticleEnd();

private:
    engine::Routine DespawnWhenEnded();
};

}  // namespace KelvoGame::Bubble::Play
