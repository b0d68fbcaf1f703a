/*
 * Registers the listener with the world's audio system when enabled; on disabling it withdraws
 * only if no later listener took its place.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"

namespace engine {

void AudioListener::OnEnable() {
    if (AudioSystem* audio = World::Current().GetSystem<AudioSystem>()) audio->SetListener(this);
}

void AudioListener::OnDisable() {
    AudioSystem* audio = World::Current().GetSystem<AudioSystem>();
    if (audio && audio->listener() == this) audio->SetListener(nullptr);
}

}  // namespace engine
