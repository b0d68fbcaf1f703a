#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MusicSwitch.h"
#include "engine/audio/SoundBank.h"
#include "engine/runtime/WorldSystem.h"
#include "engine/scene/Ref.h"

namespace engine {

class AudioListener;
class GameObject;

// The game's sound: effects posted by event name, the music switch, mute groups and a master mute,
// over a backend (the null one until the window's backend is set). The bank is the generated
// "Audio/SoundBank", loaded at the first need, unless one was set. At the animation phase of each
// frame it hears which sounds have ended and tells those who asked.
class AudioSystem : public WorldSystem {
public:
    using FinishedCallback = std::function<void()>;

    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() override;

    // Stops everything on the old backend and forgets what it had loaded.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *m_backend; }
    void SetBank(SoundBank bank);
    const SoundBank& bank();

    // Plays the event's sound, belonging to `emitter` when one is given: the sound stops when that
    // object is destroyed. An event missing from the bank is logged once and plays nothing; an event in
    // a muted group, or under the master mute, plays nothing. `onFinished` runs at the animation phase
    // of a later frame, once the sound has ended or stopped or when it did not play at all.
    // True when a sound started.
    bool PostEvent(std::string_view event, GameObject* emitter = nullptr, FinishedCallback onFinished = {});
    // Stops every sound and the music.
    void StopAll();

    MusicSwitch& music() { return m_music; }

    // Groups are those the bank's sounds name. Muting silences the group's sounds playing now and
    // keeps new ones from starting. An unknown group is logged and changes nothing: false.
    bool HasGroup(std::string_view group);
    bool SetGroupMute(std::string_view group, bool mute);
    bool IsGroupMuted(std::string_view group) const;
    // Silences every sound and the music, whatever their own mutes.
    void SetMasterMute(bool mute);
    bool masterMuted() const { return m_masterMuted; }

    AudioListener* listener() const { return m_listener.get(); }
    void SetListener(AudioListener* listener);

    void OnAnimate() override;

private:
    friend class MusicSwitch;

    struct Voice {
        AudioBackend::VoiceId id = 0;        // 0: the event played nothing
        const std::string* group = nullptr;  // in m_groups
        float volume = 0.0f;
        bool hasEmitter = false;
        Ref<GameObject> emitter;
        FinishedCallback onFinished;
    };

    // The backend's sound for the event, loaded at its first post; 0 when it cannot be loaded.
    AudioBackend::SoundId SoundFor(std::string_view event, const SoundBank::Sound& sound);
    bool Audible(const std::string& group) const;
    // Gives every voice its volume again after a mute changed.
    void ApplyVolumes();

    std::unique_ptr<AudioBackend> m_backend;
    SoundBank m_bank;
    bool m_bankLoaded = false;
    std::map<std::string, AudioBackend::SoundId, std::less<>> m_loaded;
    std::set<std::string, std::less<>> m_warned;  // events logged as missing or unloadable
    std::set<std::string, std::less<>> m_mutedGroups;
    // Every group a voice was posted in, kept once, so a voice names its group without a copy.
    std::set<std::string, std::less<>> m_groups;
    bool m_masterMuted = false;
    std::vector<Voice> m_voices;
    std::vector<FinishedCallback> m_finished;  // kept for its capacity
    MusicSwitch m_music{*this};
    Ref<AudioListener> m_listener;
};

}  // namespace engine
