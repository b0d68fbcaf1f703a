#pragma once
#include "app/SfxSoundType.h"
#include "core/Singleton.h"

namespace KelvoGame::Bubble {

// The kernel's audio service: sounds by type, posted under their event names. For now only the sound
// effects; the music, its switch and the two mutes arrive with the app shell.
class AudioManager : public Singleton<AudioManager> {
public:
    // `fromObject` is accepted and not used: every sound plays on the listener.
    void PlaySound(SfxSoundType type, engine::Object* fromObject = nullptr);
};

}  // namespace KelvoGame::Bubble
