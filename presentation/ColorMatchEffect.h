#pragma once
#include <vector>

#include "board/BubbleColor.h"
#include "engine/math/Color.h"
#include "engine/render/Gradient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play {

class ColorMatchParticle;
class ParticleEntity;

// Hands out the coloured burst of a popping bubble, tinted for its colour.
class ColorMatchEffect : public engine::Behaviour {
public:
    static constexpr int kPoolSize = 20;
    static constexpr float kFrameStep = 0.125f;  // one tile of the eight on the shard sheet

    struct EffectData {
        BubbleColor::Color bubbleColor = BubbleColor::None;
        engine::Color startColor;
        engine::Gradient gradient;
        int frameIndex = 0;
    };

    std::vector<EffectData> m_colorList;  // one entry per colour 1..7
    engine::Ref<ColorMatchParticle> m_particleBubbleMatchTemplate;

    // A burst for a real colour (1 to 7); the caller places it, and it goes back to its pool by itself.
    ParticleEntity* SpawnParticleWithColor(BubbleColor::Color color);

private:
    void Start() override;
    bool m_isPrepared = false;
    void Prepare();
};

}  // namespace KelvoGame::Bubble::Play
