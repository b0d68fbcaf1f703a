/*
 * Blanks both sprite renderers and gives back the particle after the base reset has run. Each part
 * has its own virtual step, so a subclass can change one and keep the others.
 */
#include "board/RegularBubbleGraph.h"

#include "core/PoolExtensions.h"
#include "presentation/ParticleEntity.h"

namespace KelvoGame::Bubble {
namespace {

void Clear(engine::SpriteRenderer* renderer) {
    if (!renderer) return;
    renderer->SetSprite(nullptr);
    renderer->SetEnabled(false);
}

}  // namespace

void RegularBubbleGraph::ResetComponent() {
    BubbleGraphic::ResetComponent();
    OnResetSpriteRenderer_1();
    OnResetSpriteRenderer_2();
    OnResetParticleEntity();
}

void RegularBubbleGraph::OnResetSpriteRenderer_1() {
    Clear(m_spriteRenderer_1.get());
}

void RegularBubbleGraph::OnResetSpriteRenderer_2() {
    Clear(m_spriteRenderer_2.get());
}

void RegularBubbleGraph::OnResetParticleEntity() {
    if (m_particleEntity) PoolExtensions::Despawn(m_particleEntity.get());
    // Dropping the reference makes a second reset skip the despawn.
    m_particleEntity = nullptr;
}

}  // namespace KelvoGame::Bubble
