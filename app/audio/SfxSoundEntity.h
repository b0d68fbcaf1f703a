#pragma once
#include "app/audio/SfxSoundType.h"
#include "core/EntityBase.h"

namespace KelvoGame::Bubble::Audio {

// A pooled emitter for one sound, for effects that make their sound where they are.
class SfxSoundEntity : public EntityBase {
public:
    // Plays the sound from `fromObject`, or from this entity when none, and goes back to its pool when
    // the sound has finished, at the latest after 2 seconds.
    void Play(SfxSoundType type, engine::GameObject* fromObject = nullptr);
    void SetPositionToAudioListener();
};

}  // namespace KelvoGame::Bubble::Audio
