/*
 * Fills an unset listener reference from its own object; one set by the scene is kept.
 */
#include "app/audio/MainAudioListener.h"

#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble::Audio {

void MainAudioListener::Awake() {
    if (!_audioListener) _audioListener = gameObject()->GetComponent<engine::AudioListener>();
}

}  // namespace KelvoGame::Bubble::Audio
