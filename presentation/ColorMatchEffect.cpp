/*
 * Spawns a pooled burst and writes the look of one colour into its three particle systems. The
 * colour list is sorted once, by Start or by the first spawn, whichever comes first, and is then
 * indexed directly by colour.
 */
#include "presentation/ColorMatchEffect.h"

#include <algorithm>

#include "core/PoolExtensions.h"
#include "engine/runtime/Log.h"
#include "presentation/ColorMatchParticle.h"

namespace KelvoGame::Bubble::Play {

void ColorMatchEffect::Start() {
    Prepare();
}

void ColorMatchEffect::Prepare() {
    if (m_isPrepared) return;
    m_isPrepared = true;
    // After sorting, colour n must sit at index n - 1. That needs exactly one entry per colour:
    // with colour 3 left out, colour 4 would move to index 2 and be handed out for 3.
    std::stable_sort(m_colorList.begin(), m_colorList.end(),
                     [](const EffectData& a, const EffectData& b) { return a.bubbleColor < b.bubbleColor; });
    if (m_particleBubbleMatchTemplate)
        PoolExtensions::CreatePool(m_particleBubbleMatchTemplate.get(), kPoolSize, kPoolSize);
}

ParticleEntity* ColorMatchEffect::SpawnParticleWithColor(BubbleColor::Color color) {
    // A burst asked for before the first frame finds the list sorted all the same.
    Prepare();
    const int index = static_cast<int>(color) - 1;
    // Colour 1 gives index 0 and colour 7 index 6; a value of 0 gives -1 and is refused.
    if (index < 0 || index >= static_cast<int>(m_colorList.size()) || !m_particleBubbleMatchTemplate) {
        engine::Log::Error("ColorMatchEffect: no burst for colour ", static_cast<int>(color));
        return nullptr;
    }
    ColorMatchParticle* burst = PoolExtensions::SpawnEntity(m_particleBubbleMatchTemplate.get());
    if (!burst) return nullptr;
    // The look is written at each spawn, since a reused burst may still carry an earlier colour.
    const EffectData& data = m_colorList[static_cast<std::size_t>(index)];
    if (engine::ParticleSystem* shards = burst->m_particle3.get()) {
        // Frame index 3 gives 3 * 0.125 = 0.375, the start of the fourth tile.
        shards->textureSheetAnimation.frameOverTimeMultiplier =
            static_cast<float>(data.frameIndex) * kFrameStep;
        shards->textureSheetAnimation.startFrameMultiplier = 0.0f;
    }
    if (engine::ParticleSystem* glow = burst->m_particle2.get()) glow->main.startColor = data.startColor;
    if (engine::ParticleSystem* ring = burst->m_particle1.get())
        ring->colorOverLifetime.color = data.gradient;
    return burst;
}

}  // namespace KelvoGame::Bubble::Play
