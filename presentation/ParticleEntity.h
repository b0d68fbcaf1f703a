#pragma once
#include "core/EntityBase.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play {

// A pooled particle effect that gives itself back to its pool in the first frame none of its particle
// systems is alive any more, so that its callers need not track it.
class ParticleEntity : public EntityBase {
public:
    engine::ParticleSystem* m_particleRoot() const { return _particleRoot.get(); }
    engine::Renderer* m_particleRendererRoot() const { return _particleRendererRoot.get(); }

    // Plays the root system and the systems under it.
    void Play();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> _particleRoot;  // the first system on the object or under it
    engine::Ref<engine::Renderer> _particleRendererRoot;
};

}  // namespace KelvoGame::Bubble::Play
