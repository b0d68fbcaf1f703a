/*
 * Stands in for a sound device by handing out numbers and noting the calls it gets. LoadSound
 * takes a path without opening it, ids count up from 1 so that 0 can mean nothing, and Play
 * refuses ids that LoadSound did not give. Noted calls point into deques of paths that only grow
 * at the end, so the pointers hold for the backend's life.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace engine {

namespace {

const std::filesystem::path kNoFile;  // of the calls that name none

}  // namespace

NullAudioBackend::NullAudioBackend() {
    // Record never lets the list grow past this, so it never has to reallocate.
    m_calls.reserve(kCallsKept);
}

AudioBackend::SoundId NullAudioBackend::LoadSound(const std::filesystem::path& file) {
    m_sounds.push_back(file);
    return static_cast<SoundId>(m_sounds.size());
}

AudioBackend::VoiceId NullAudioBackend::Play(SoundId sound, float volume) {
    if (sound <= 0 || sound > static_cast<SoundId>(m_sounds.size())) return 0;
    const VoiceId voice = ++m_lastVoice;
    Record({Kind::Play, &m_sounds[static_cast<std::size_t>(sound - 1)], volume, false, voice});
    if (!voicesEndAtOnce) m_playing.push_back(voice);
    return voice;
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return std::find(m_playing.begin(), m_playing.end(), voice) != m_playing.end();
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    Record({Kind::SetVolume, &kNoFile, volume, false, voice});
}

void NullAudioBackend::Stop(VoiceId voice) {
    Record({Kind::Stop, &kNoFile, 0.0f, false, voice});
    // A voice started with voicesEndAtOnce set was never listed, so this removes nothing.
    std::erase(m_playing, voice);
}

bool NullAudioBackend::PlayMusic(const std::filesystem::path& file, float volume, bool loop) {
    // The caller's path may not outlive the call, so the record points at a copy.
    m_musicFiles.push_back(file);
    Record({Kind::PlayMusic, &m_musicFiles.back(), volume, loop, 0});
    m_musicPlaying = true;
    return true;
}

void NullAudioBackend::SetMusicVolume(float volume) {
    Record({Kind::SetMusicVolume, &kNoFile, volume, false, 0});
}

void NullAudioBackend::StopMusic() {
    Record({Kind::StopMusic, &kNoFile, 0.0f, false, 0});
    m_musicPlaying = false;
}

void NullAudioBackend::Record(const Call& call) {
    // At 4096 calls the oldest 2048 go together, so the rest are shifted once in 2048 calls rather
    // than at each one.
    if (m_calls.size() == kCallsKept)
        m_calls.erase(m_calls.begin(), m_calls.begin() + static_cast<std::ptrdiff_t>(kCallsKept / 2));
    m_calls.push_back(call);
}

std::vector<std::string> NullAudioBackend::PlayedSounds(const std::filesystem::path& folder) const {
    std::vector<std::string> played;
    for (const Call& call : m_calls)
        if (call.kind == Kind::Play)
            played.push_back(
                (folder.empty() ? *call.file : call.file->lexically_relative(folder)).generic_string());
    return played;
}

}  // namespace engine
