/*
 * Turns a sound type into its event name and posts it to the current world's audio system; without
 * that system, or with an empty name, the call does nothing.
 */
#include "app/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/World.h"

namespace KelvoGame::Bubble {

void AudioManager::PlaySound(SfxSoundType type, engine::Object*) {
    const std::string_view event = SfxSoundEventName(type);
    engine::AudioSystem* audio = engine::World::Current().GetSystem<engine::AudioSystem>();
    if (audio && !event.empty()) audio->PostEvent(event);
}

}  // namespace KelvoGame::Bubble
