/*
 * Binds a toggle to one of the two stored mute settings, effects or music, as `type` selects. The
 * stored setting flows to the toggle through `updateUi`, and a change of the toggle flows back
 * through `OnMuteClicked`, so the audio manager stays the owner of the state and this component
 * keeps no copy.
 */
#include "ui/gameui/AudioBtn.h"

#include "app/audio/AudioManager.h"
#include "engine/ui/Toggle.h"

namespace KelvoGame::Bubble::GameUI {

void AudioBtn::Awake() {
    mToggle = GetComponent<engine::Toggle>();
    if (engine::Toggle* toggle = mToggle.get())
        toggle->onValueChanged().Subscribe(this, &AudioBtn::OnMuteClicked);
}

void AudioBtn::Start() {
    updateUi();
}

void AudioBtn::OnDestroy() {
    if (engine::Toggle* toggle = mToggle.get())
        toggle->onValueChanged().Unsubscribe(this, &AudioBtn::OnMuteClicked);
}

// Without an audio manager the answer is "not muted". A `type` other than Effect reads the music
// setting, the same split that `OnMuteClicked` writes by.
bool AudioBtn::isMute() const {
    const Audio::AudioManager* audio = Audio::AudioManager::Instance();
    if (!audio) return false;
    return type == AudioType::Effect ? audio->IsPrefsSfxMute() : audio->IsPrefsMusicMute();
}

void AudioBtn::updateUi() {
    if (engine::Toggle* toggle = mToggle.get()) toggle->SetIsOn(isMute());
}

void AudioBtn::OnMuteClicked(bool isOn) {
    Audio::AudioManager* audio = Audio::AudioManager::Instance();
    if (!audio) return;
    // The click sound is requested before the setting changes, so a tap that mutes the effects
    // still makes its request under the old, audible setting.
    audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    if (type == AudioType::Effect)
        audio->SetSfxMute(isOn);
    else
        audio->SetMusicMute(isOn);
}

}  // namespace KelvoGame::Bubble::GameUI
