/*
 * Plays effects and music through the world's AudioSystem and keeps the two mute choices in the
 * preferences. The audio system is looked up again for each effect, while the music switch is
 * searched for once, on first need, and its pointer is kept; the music methods get it through
 * SwitchFor. Start applies the stored mutes, so a mute saved in an earlier run takes effect from
 * then on. Without an audio system or a music switch the playing calls do nothing, but mute
 * changes are still saved.
 */
#include "app/audio/AudioManager.h"

#include <array>

#include "app/PreferenceKeys.h"
#include "app/audio/MainAudioListener.h"
#include "app/audio/SfxEventNames.h"
#include "core/CachedComponent.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"

namespace KelvoGame::Bubble::Audio {
namespace {

constexpr std::string_view kMusicSwitchName = "Audio_Music";
constexpr std::array<std::string_view, 2> kSfxGroups = {"Audio_PlaySceneSfx", "Audio_DialogSfx"};

void StoreFlag(std::string_view key, bool on) {
    engine::Preferences::SetInt(key, on ? 1 : 0);
    engine::Preferences::Save();
}

bool StoredFlag(std::string_view key) {
    // A missing key reads as 0, so neither mute is set until a choice has been stored.
    return engine::Preferences::GetInt(key, 0) != 0;
}

}  // namespace

std::optional<std::string_view> AudioManager::SfxSoundTypeToEventName(SfxSoundType type) {
    const auto index = static_cast<std::size_t>(type);
    // A value from outside the table (a cast number, a scene's typo) would read past its end.
    if (static_cast<int32_t>(type) < 0 || index >= kSfxSoundTypeEventName.size()) {
        engine::Log::Error("sound type ", static_cast<int32_t>(type), " is not in the name table");
        return std::nullopt;
    }
    return kSfxSoundTypeEventName[index];
}

std::optional<std::string> AudioManager::MusicTypeToName(MusicType type) {
    switch (type) {
        case MusicType::GamePlay:
            return "Music_GamePlay";
        case MusicType::Level:
            return "Music_Level";
    }
    // Reached by a number cast to MusicType that matches neither member; the switch has no default
    // case.
    engine::Log::Error("music type ", static_cast<int32_t>(type), " has no track");
    return std::nullopt;
}

void AudioManager::PlaySound(SfxSoundType type, engine::GameObject*) {
    const std::optional<std::string_view> event = SfxSoundTypeToEventName(type);
    engine::AudioSystem* audio = WorldAudio();
    // Both lookups come before this test, so a type outside the table is logged even when there is
    // no audio system.
    if (!event || !audio) return;
    audio->PostEvent(*event, ListenerObject());
}

void AudioManager::PlayMusic(MusicType type) {
    const std::optional<std::string> name = MusicTypeToName(type);
    engine::MusicSwitch* music = SwitchFor("PlayMusic");
    if (!name || !music) return;
    // Selecting just on a change leaves the current track alone: PlayMusic(Level) while
    // "Music_Level" plays neither selects nor restarts it.
    if (music->selected() != *name) music->Select(*name);
    ResumeMusic();
}

void AudioManager::ResumeMusic() {
    engine::MusicSwitch* music = SwitchFor("ResumeMusic");
    if (music && !music->isPlaying()) music->Play();
}

void AudioManager::StopMusic() {
    if (engine::MusicSwitch* music = SwitchFor("StopMusic")) music->Stop();
}

void AudioManager::SetMusicVolume(float volume) {
    if (engine::MusicSwitch* music = SwitchFor("SetMusicVolume")) music->SetVolume(volume);
}

void AudioManager::SetMusicMute(bool mute) {
    if (engine::MusicSwitch* music = SwitchFor("SetMusicMute")) music->SetMute(mute);
    // Stored even when there is no switch to mute, so the choice is there for the next Start.
    StoreFlag(PreferenceKeys::MusicMute, mute);
}

void AudioManager::SetSfxMute(bool mute) {
    if (engine::AudioSystem* audio = WorldAudio()) {
        // The two groups share one mute; a group that the audio system does not have is passed
        // over.
        for (std::string_view group : kSfxGroups)
            if (audio->HasGroup(group)) audio->SetGroupMute(group, mute);
    }
    StoreFlag(PreferenceKeys::SfxMute, mute);
}

bool AudioManager::IsPrefsMusicMute() const {
    return StoredFlag(PreferenceKeys::MusicMute);
}

bool AudioManager::IsPrefsSfxMute() const {
    return StoredFlag(PreferenceKeys::SfxMute);
}

void AudioManager::Start() {
    FindMusicSwitch();
    // Each setter also writes back the value just read, which leaves the stored choice unchanged
    // while bringing the audio system in line with it.
    SetMusicMute(IsPrefsMusicMute());
    SetSfxMute(IsPrefsSfxMute());
}

engine::AudioSystem* AudioManager::WorldAudio() const {
    return engine::World::Current().GetSystem<engine::AudioSystem>();
}

engine::GameObject* AudioManager::ListenerObject() const {
    // Any link of this chain may be missing; PlaySound then posts its event with a null object.
    MainAudioListener* main = CachedComponent<MainAudioListener>::Instance();
    engine::AudioListener* listener = main ? main->m_audioListener() : nullptr;
    return listener ? listener->gameObject() : nullptr;
}

void AudioManager::FindMusicSwitch() {
    if (m_musicSwitchSearched) return;
    // Set before the search, so a failed one is not repeated: its error appears once, and later
    // music calls log just the warning from SwitchFor.
    m_musicSwitchSearched = true;
    engine::AudioSystem* audio = WorldAudio();
    // Without a sound bank that names the music (a build without its generated sounds) there is
    // nothing to switch between.
    if (audio && audio->bank().musicCount() > 0) {
        _musicSwitchComponent = &audio->music();
        return;
    }
    engine::Log::Error("AudioManager: no music switch \"", kMusicSwitchName,
                       "\"; the game plays without music");
}

engine::MusicSwitch* AudioManager::SwitchFor(std::string_view operation) {
    FindMusicSwitch();
    if (!_musicSwitchComponent) engine::Log::Warning("AudioManager: ", operation, " without a music switch");
    return _musicSwitchComponent;
}

}  // namespace KelvoGame::Bubble::Audio
