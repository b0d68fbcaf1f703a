/*
 * Switches a particle trail between endless emission and running dry, after which it returns to
 * its pool.
 */
#include "presentation/TailParticle.h"

#include "core/PoolExtensions.h"

namespace KelvoGame::Bubble::Play {

void TailParticle::Play() {
    engine::ParticleSystem* particles = m_particleSystem.get();
    if (!particles) return;
    // Set on each play, because an earlier DespawnWhenEnded leaves both flags off on a reused
    // object.
    particles->main.loop = true;
    particles->emission.enabled = true;
    particles->Play();
}

void TailParticle::DespawnOnParticleEnd() {
    StartRoutine(DespawnWhenEnded());
}

engine::Routine TailParticle::DespawnWhenEnded() {
    for (;;) {
        // Fetched again after each wait; with no system left the trail despawns at once.
        engine::ParticleSystem* particles = m_particleSystem.get();
        if (!particles || !particles->IsAlive()) break;
        particles->main.loop = false;
        particles->emission.enabled = false;
        co_yield engine::Wait::NextFrame;
    }
    PoolExtensions::Despawn(this);
}

}  // namespace KelvoGame::Bubble::Play
