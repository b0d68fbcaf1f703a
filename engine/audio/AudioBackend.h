#pragma once
#include <filesystem>

namespace engine {

// What plays the sounds: SDL_mixer in the game, the null backend in tests and headless runs. The
// audio system decides what plays and how loud; a backend only does it. Volumes are 0..1. A backend
// that cannot play (no audio device, an unreadable file) logs why and carries on silently.
class AudioBackend {
public:
    using SoundId = int;  // 0: no sound
    using VoiceId = int;  // 0: nothing playing

    virtual ~AudioBackend() = default;

    // Loads a sound effect; 0 when it cannot be loaded.
    virtual SoundId LoadSound(const std::filesystem::path& file) = 0;
    // Starts a loaded sound once; 0 when it did not start.
    virtual VoiceId Play(SoundId sound, float volume) = 0;
    // False once the voice has ended or was stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;

    // One music track at a time, streamed from its file: a new track replaces the one playing.
    // False when it did not start.
    virtual bool PlayMusic(const std::filesystem::path& file, float volume, bool loop) = 0;
    // False once a track that does not loop has ended, or the music was stopped.
    virtual bool IsMusicPlaying() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;
};

}  // namespace engine
