/*
 * Keeps the name of the selected track and has the audio system's backend play it. m_playing
 * records that a start succeeded and no stop followed, while isPlaying also asks the backend,
 * because a track can end by itself. Start and ApplyVolume both take their level from
 * OutputVolume, so a track begun while muted starts silent.
 */
#include "engine/audio/MusicSwitch.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Log.h"

namespace engine {

bool MusicSwitch::Select(std::string_view name) {
    if (name == m_selected) return true;
    if (!m_audio.bank().FindMusic(name)) {
        Log::Warning("Audio: no music \"", name, "\" in the sound bank");
        return false;
    }
    m_selected = name;
    if (isPlaying()) Start();
    return true;
}

void MusicSwitch::Play() {
    if (isPlaying()) return;
    if (m_selected.empty()) {
        Log::Warning("Audio: no music is selected to play");
        return;
    }
    Start();
}

void MusicSwitch::Stop() {
    if (!m_playing) return;
    m_audio.backend().StopMusic();
    m_playing = false;
}

bool MusicSwitch::isPlaying() const {
    return m_playing && m_audio.m_backend->IsMusicPlaying();
}

void MusicSwitch::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void MusicSwitch::SetMute(bool mute) {
    if (mute == m_muted) return;
    m_muted = mute;
    ApplyVolume();
}

void MusicSwitch::Start() {
    const SoundBank::Music* music = m_audio.bank().FindMusic(m_selected);
    m_playing = music && m_audio.backend().PlayMusic(music->file, OutputVolume(), music->loop);
}

float MusicSwitch::OutputVolume() const {
    if (m_muted || m_audio.masterMuted()) return 0.0f;
    // Read directly, not through bank(), which may load it: Start has already done that before any
    // caller gets here. A bank volume of 0.5 at a volume of 0.5 gives 0.25.
    const SoundBank::Music* music = m_audio.m_bank.FindMusic(m_selected);
    return music ? music->volume * m_volume : 0.0f;
}

void MusicSwitch::ApplyVolume() {
    if (m_playing) m_audio.backend().SetMusicVolume(OutputVolume());
}

}  // namespace engine
