#pragma once
#include "engine/audio/AudioListener.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Audio {

// Marks the kernel object that carries the engine's audio listener: every effect is posted on it.
class MainAudioListener : public engine::Behaviour {
public:
    // Set by the kernel scene; when it is not, the listener on this object.
    engine::Ref<engine::AudioListener> _audioListener;

    engine::AudioListener* m_audioListener() const { return _audioListener.get(); }

private:
    void Awake() override;
};

}  // namespace KelvoGame::Bubble::Audio
