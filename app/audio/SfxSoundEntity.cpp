#include "app/audio/SfxSoundEntity.h"

#include "app/audio/AudioManager.h"
#include "app/audio/MainAudioListener.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"

namespace KelvoGame::Bubble::Audio {
namespace {

constexpr float kLifetime = 2.0f;  // seconds: longer than any effect's sound

}  // namespace

void SfxSoundEntity::Play(SfxSoundType type, engine::GameObject* fromObject) {
    DespawnWithDelay(kLifetime);
    const std::optional<std::string_view> event = AudioManager::SfxSoundTypeToEventName(type);
    engine::AudioSystem* audio = engine::World::Current().GetSystem<engine::AudioSystem>();
    if (!event || !audio) return;
    // The sound's end and the time limit both give the entity back; whichever comes second finds this
    // spawn over and leaves alone the entity, which by then may be out again playing another sound.
    audio->PostEvent(*event, fromObject ? fromObject : gameObject(), [spawn = GetRef()] {
        if (RecyclableObject* entity = spawn.refObject()) PoolExtensions::Despawn(entity);
    });
}

void SfxSoundEntity::SetPositionToAudioListener() {
    MainAudioListener* main = CachedComponent<MainAudioListener>::Instance();
    if (engine::AudioListener* listener = main ? main->m_audioListener() : nullptr)
        transform()->SetPosition(listener->transform()->position());
}

}  // namespace KelvoGame::Bubble::Audio
