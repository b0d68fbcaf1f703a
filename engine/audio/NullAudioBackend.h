#pragma once
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A backend that plays nothing and records what it was asked to do, for tests and headless runs. A
// sound played records no copy of its file's name, and the record keeps the latest kCallsKept calls at
// most (past that the older half goes), so a long headless run neither grows nor allocates in a frame.
// Its voices end at once unless `voicesEndAtOnce` is cleared; then they play until EndVoices(). Music
// plays until it is stopped, looping or not.
class NullAudioBackend : public AudioBackend {
public:
    enum class Kind { Play, SetVolume, Stop, PlayMusic, SetMusicVolume, StopMusic };
    struct Call {
        Kind kind;
        const std::filesystem::path* file = nullptr;  // Play and PlayMusic, else empty; kept by the backend
        float volume = 0.0f;                          // Play, SetVolume, PlayMusic, SetMusicVolume
        bool loop = false;                            // PlayMusic
        VoiceId voice = 0;                            // Play, SetVolume, Stop
    };

    static constexpr std::size_t kCallsKept = 4096;

    bool voicesEndAtOnce = true;

    NullAudioBackend();

    SoundId LoadSound(const std::filesystem::path& file) override;
    VoiceId Play(SoundId sound, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool PlayMusic(const std::filesystem::path& file, float volume, bool loop) override;
    bool IsMusicPlaying() const override { return m_musicPlaying; }
    void SetMusicVolume(float volume) override;
    void StopMusic() override;

    const std::vector<Call>& calls() const { return m_calls; }
    // The files started with Play, in order, by their names relative to `folder`.
    std::vector<std::string> PlayedSounds(const std::filesystem::path& folder = {}) const;
    void ClearCalls() { m_calls.clear(); }
    // Every voice still playing ends.
    void EndVoices() { m_playing.clear(); }

private:
    void Record(const Call& call);

    std::deque<std::filesystem::path> m_sounds;      // SoundId - 1; a deque keeps them in place
    std::deque<std::filesystem::path> m_musicFiles;  // of the PlayMusic calls
    std::vector<VoiceId> m_playing;
    VoiceId m_lastVoice = 0;
    bool m_musicPlaying = false;
    std::vector<Call> m_calls;
};

}  // namespace engine
