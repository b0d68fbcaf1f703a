#pragma once
#include "presentation/ParticleEntity.h"

namespace KelvoGame::Bubble::Play {

// The burst where a bubble pops, in three parts that take the bubble's colour: a ring fading through
// the colour's gradient, a glow in its colour, and shards of its own tile of the shard sheet.
class ColorMatchParticle : public ParticleEntity {
public:
    engine::Ref<engine::ParticleSystem> m_particle1;
    engine::Ref<engine::ParticleSystem> m_particle2;
    engine::Ref<engine::ParticleSystem> m_particle3;
};

}  // namespace KelvoGame::Bubble::Play
