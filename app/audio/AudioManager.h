#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/audio/MusicType.h"
#include "app/audio/SfxSoundType.h"
#include "core/Singleton.h"

namespace engine {
class AudioSystem;
class MusicSwitch;
}  // namespace engine

namespace KelvoGame::Bubble::Audio {

// The game's sound: effects by sound type, posted on the main listener's object; the music track by
// kind; the sound and music mutes, kept in the preferences. A kernel service for the whole run.
class AudioManager : public Singleton<AudioManager> {
public:
    // `fromObject` is accepted and not used: every effect is heard at the listener.
    void PlaySound(SfxSoundType type, engine::GameObject* fromObject = nullptr);
    // Switches to the track when another is selected, then resumes the music.
    void PlayMusic(MusicType type);
    void StopMusic();
    // Starts the selected track unless it plays already.
    void ResumeMusic();
    void SetMusicVolume(float volume);

    // Takes effect at once and is saved.
    void SetMusicMute(bool mute);
    void SetSfxMute(bool mute);
    bool IsPrefsMusicMute() const;
    bool IsPrefsSfxMute() const;

    // The event name of the sound; empty for Start. A value outside the name table is refused with an
    // error: none.
    static std::optional<std::string_view> SfxSoundTypeToEventName(SfxSoundType type);
    // "Music_GamePlay" or "Music_Level"; none, with an error, for a value without a track.
    static std::optional<std::string> MusicTypeToName(MusicType type);

private:
    // The first frame: finds the music switch and applies the stored mutes.
    void Start() override;

    engine::AudioSystem* WorldAudio() const;
    // The object of the main audio listener; null when the kernel has none.
    engine::GameObject* ListenerObject() const;
    void FindMusicSwitch();
    // The switch, or null with a warning naming the operation that needed it.
    engine::MusicSwitch* SwitchFor(std::string_view operation);

    // The world's music switch, which lives as long as the world; null when there is none.
    engine::MusicSwitch* _musicSwitchComponent = nullptr;
    bool m_musicSwitchSearched = false;
};

}  // namespace KelvoGame::Bubble::Audio
