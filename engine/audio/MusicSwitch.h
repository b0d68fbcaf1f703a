#pragma once
#include <string>
#include <string_view>

namespace engine {

class AudioSystem;

// The one music player: a track of the bank selected by name, played looped (as the bank says), with
// its own volume and mute. Muting keeps the track running silently, so unmuting picks it up where it is.
class MusicSwitch {
public:
    MusicSwitch(const MusicSwitch&) = delete;
    MusicSwitch& operator=(const MusicSwitch&) = delete;

    // Empty until a track is selected.
    const std::string& selected() const { return m_selected; }
    // Selects a track by its bank name; while the music plays, the new track starts at once. The track
    // already selected stays as it is. An unknown name is logged and changes nothing: false.
    bool Select(std::string_view name);
    // Starts the selected track from its beginning, unless it plays already.
    void Play();
    void Stop();
    // Also false once a track that does not loop has ended.
    bool isPlaying() const;

    // Multiplies the bank's volume of the track; 0..1.
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    bool muted() const { return m_muted; }
    void SetMute(bool mute);

private:
    friend class AudioSystem;
    explicit MusicSwitch(AudioSystem& audio) : m_audio(audio) {}

    void Start();
    // The volume the backend plays at now: zero while this or the master is muted.
    float OutputVolume() const;
    // After a change of volume or of a mute.
    void ApplyVolume();

    AudioSystem& m_audio;
    std::string m_selected;
    float m_volume = 1.0f;
    bool m_muted = false;
    bool m_playing = false;
};

}  // namespace engine
