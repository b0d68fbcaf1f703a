#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlLibraries;

// Plays the game's sounds through SDL_mixer: effects as chunks on mixing channels, one streamed music
// track. Without an audio device (or with SDL_AUDIODRIVER=dummy and nothing to hear) it stays silent:
// sounds still get ids, so the game never sees a missing sound, but nothing starts.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;  // effects that can sound at once

    SdlAudioBackend();
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    // Whether a device was opened.
    bool open() const { return m_open; }

    SoundId LoadSound(const std::filesystem::path& file) override;
    VoiceId Play(SoundId sound, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool PlayMusic(const std::filesystem::path& file, float volume, bool loop) override;
    bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

private:
    // The mixing channel a voice plays on while it is that channel's latest voice; -1 otherwise.
    int ChannelOf(VoiceId voice) const;

    std::shared_ptr<SdlLibraries> m_libraries;
    bool m_audio = false;
    bool m_open = false;
    std::vector<Mix_Chunk*> m_sounds;  // SoundId - 1; null where the file could not be read
    std::vector<VoiceId> m_channelVoices = std::vector<VoiceId>(kChannels, 0);
    VoiceId m_lastVoice = 0;
    Mix_Music* m_music = nullptr;
};

}  // namespace engine
