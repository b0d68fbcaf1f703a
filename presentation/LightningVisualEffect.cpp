/*
 * Plays a lightning strike as one coroutine: the flash, sounds, dimming and bolt all start in the
 * same step, then completion is reported and the effect goes back to its pool after a delay. The
 * bolt and the moving sound start at the edge that EffectPlacement gives for the origin's x, at
 * the origin's height.
 */
#include "presentation/LightningVisualEffect.h"

#include "app/audio/AudioManager.h"
#include "app/audio/SfxSoundEntity.h"
#include "board/GameFactory.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "presentation/EffectPlacement.h"
#include "presentation/ParticleEntity.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kDimScale = 0.8f;

}  // namespace

void LightningVisualEffect::OnSpawn() {
    BubbleVisualEffect::OnSpawn();
    // Pooled instances are reused, and Strike prefers the object to m_originatorPosition, so one
    // left from an earlier strike would win over the new position.
    m_originatorObject = nullptr;
}

void LightningVisualEffect::TriggerEffect() {
    StartRoutine(Strike());
}

engine::Routine LightningVisualEffect::Strike() {
    const engine::GameObject* originator = m_originatorObject.get();
    // Copied before the first yield, so the strike does not depend on the originator afterwards.
    const engine::Vector3 origin = originator ? originator->transform()->position() : m_originatorPosition;
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    if (factory)
        EffectPlacement::Particle(factory->m_particleLighteningExplodeTemplate.get(),
                                  {origin.x, origin.y, EffectPlacement::kPieceZ});
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Lightning);
    EffectPlacement::Dim(kDimScale);
    const float edge = EffectPlacement::EdgeX(origin.x);
    if (factory) {
        // The bolt is turned about y by the side the origin is on: x = -2 gives -90 degrees, x = 0
        // or more gives 90.
        if (RecyclableObject* thunder = EffectPlacement::Particle(factory->m_particleThunderTemplate.get(),
                                                                  {edge, origin.y, EffectPlacement::kPieceZ}))
            thunder->transform()->SetRotation(
                engine::Quaternion::Euler({0.0f, origin.x < 0.0f ? -90.0f : 90.0f, 0.0f}));
    }
    if (auto* sound = dynamic_cast<Audio::SfxSoundEntity*>(
            EffectPlacement::Entity(TemplateName::SfxSound, {edge, origin.y, origin.z}))) {
        engine::Transform* tr = sound->transform();
        // The sweep runs against the sign of the edge: with the edge and the local x both at 5 it
        // ends at 5 - 8 = -3.
        engine::DOLocalMoveX(tr, tr->localPosition().x - kSoundSweep * engine::Mathf::Sign(edge),
                             kSoundSweepTime);
        sound->Play(Audio::SfxSoundType::Sfx_Lightning);
    }
    // Reported before the wait, so completion is not held back by kDespawnDelay.
    OnComplete();
    co_yield engine::Wait::Seconds(kDespawnDelay);
    PoolExtensions::Despawn(this);
}

}  // namespace KelvoGame::Bubble::Play
