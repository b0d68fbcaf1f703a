/*
 * Creates pooled effect pieces, hangs them under the matching root of the scene and places them in
 * world space. Dim builds on Entity, while Particle spawns straight from the template it is given.
 * The managers are looked up at each call; a missing factory or template gives null, which callers
 * must check, while a missing GameEnv only leaves the piece without a parent.
 */
#include "presentation/EffectPlacement.h"

#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "presentation/AlphaPlane.h"
#include "presentation/GamePlayUIManager.h"

namespace KelvoGame::Bubble::Play {

AlphaPlane* EffectPlacement::Dim(float scale, bool withCamera) {
    // The cast gives null both when no entity was made and when the entity is not an AlphaPlane.
    auto* plane = dynamic_cast<AlphaPlane*>(Entity(TemplateName::AlphaPlane, engine::Vector3::zero()));
    if (!plane) return nullptr;
    if (withCamera) {
        const GamePlayUIManager* ui = CachedComponent<GamePlayUIManager>::Instance();
        // The camera is handed over before the animation starts; without a UI manager it is null.
        plane->Init(ui ? ui->m_gameCamera() : nullptr);
    }
    plane->PlayAnim(scale);
    return plane;
}

RecyclableObject* EffectPlacement::Particle(RecyclableObject* particleTemplate, engine::Vector3 at) {
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    RecyclableObject* particle = particleTemplate ? PoolExtensions::SpawnEntity(particleTemplate) : nullptr;
    if (!particle) return nullptr;
    particle->transform()->SetParent(env ? env->m_particleRootTr() : nullptr, true);
    // Set after the parent and as a world position, so the root's own offset does not shift the
    // piece.
    particle->transform()->SetPosition(at);
    return particle;
}

RecyclableObject* EffectPlacement::Entity(TemplateName name, engine::Vector3 at) {
    GameFactory* factory = CachedComponent<GameFactory>::Instance();
    EntityBase* entity = factory ? factory->CreateEntity(name) : nullptr;
    if (!entity) return nullptr;
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    entity->transform()->SetParent(env ? env->m_objectRootTr() : nullptr, true);
    entity->transform()->SetPosition(at);
    return entity;
}

float EffectPlacement::EdgeX(float x) {
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    const engine::Rect area = level ? level->m_playArea() : engine::Rect{};
    // An x of -0.5 gives the left edge; 0 and 2 both give the right one.
    return x < 0.0f ? area.xMin() : area.xMax();
}

}  // namespace KelvoGame::Bubble::Play
