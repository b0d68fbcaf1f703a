/*
 * Turns event names into voices on a backend and follows them until they end. PostEvent looks the
 * event up in the bank, gets its sound from a cache filled at first need and appends a voice;
 * OnAnimate drops the voices that have ended and then runs their callbacks. Mutes act in two
 * places: Audible keeps new sounds from starting, while ApplyVolumes turns running ones to zero
 * without stopping them, so they are heard again if unmuted before their end.
 */
#include "engine/audio/AudioSystem.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

AudioSystem::AudioSystem() : m_backend(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    StopAll();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    StopAll();
    // The old backend's voice numbers mean nothing to the new one: the voices count as ended.
    for (Voice& voice : m_voices)
        voice.id = 0;
    // The voices stay listed so that the next OnAnimate still runs their callbacks. Sound ids
    // belong to the old backend as well, so each event is loaded again at its next audible post.
    m_loaded.clear();
    m_backend = std::move(backend);
}

void AudioSystem::SetBank(SoundBank bank) {
    m_bank = std::move(bank);
    m_bankLoaded = true;
    // Ids are cached by event name, and the new bank may give the same event another file.
    m_loaded.clear();
    m_warned.clear();
}

const SoundBank& AudioSystem::bank() {
    if (!m_bankLoaded) SetBank(SoundBank::Load());
    return m_bank;
}

bool AudioSystem::PostEvent(std::string_view event, GameObject* emitter, FinishedCallback onFinished) {
    Voice voice;
    if (const SoundBank::Sound* sound = bank().FindSound(event)) {
        // Unlike emplace, insert makes no node for a group already known.
        voice.group = &*m_groups.insert(sound->group).first;
        voice.volume = sound->volume;
        // A muted event is not even loaded; its first audible post does that.
        const AudioBackend::SoundId id = Audible(sound->group) ? SoundFor(event, *sound) : 0;
        if (id) voice.id = m_backend->Play(id, sound->volume);
    } else if (m_warned.emplace(event).second) {
        Log::Warning("Audio: no sound for the event \"", event, "\" in the sound bank");
    }
    // A voice with id 0 is listed only to carry its callback to the next OnAnimate; the callback
    // is never run from inside this call.
    if (!voice.id && !onFinished) return false;
    // Tells a voice posted without an emitter from one whose emitter has since been destroyed, as
    // the reference reads as null in both cases.
    voice.hasEmitter = emitter != nullptr;
    voice.emitter = emitter;
    voice.onFinished = std::move(onFinished);
    const bool started = voice.id != 0;
    m_voices.push_back(std::move(voice));
    return started;
}

void AudioSystem::StopAll() {
    for (const Voice& voice : m_voices)
        if (voice.id) m_backend->Stop(voice.id);
    m_music.Stop();
}

bool AudioSystem::HasGroup(std::string_view group) {
    return bank().HasGroup(group);
}

bool AudioSystem::SetGroupMute(std::string_view group, bool mute) {
    if (!HasGroup(group)) {
        Log::Warning("Audio: no group \"", group, "\" in the sound bank");
        return false;
    }
    if (mute == IsGroupMuted(group)) return true;
    if (mute) {
        m_mutedGroups.emplace(group);
    } else {
        // The check above has shown that the group is in the set, so find cannot return end(),
        // which erase must not be given.
        m_mutedGroups.erase(m_mutedGroups.find(group));
    }
    ApplyVolumes();
    return true;
}

bool AudioSystem::IsGroupMuted(std::string_view group) const {
    return m_mutedGroups.find(group) != m_mutedGroups.end();
}

void AudioSystem::SetMasterMute(bool mute) {
    if (mute == m_masterMuted) return;
    m_masterMuted = mute;
    ApplyVolumes();
}

void AudioSystem::SetListener(AudioListener* listener) {
    m_listener = listener;
}

void AudioSystem::OnAnimate() {
    // Compacts the list in place: of voices A, B and C with B ended, C moves to slot 1, kept ends
    // at 2 and resize drops the rest.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_voices.size(); ++i) {
        Voice& voice = m_voices[i];
        // Stopped before the check below, so the callback runs in this same frame.
        if (voice.id && voice.hasEmitter && !voice.emitter) m_backend->Stop(voice.id);
        if (voice.id && m_backend->IsPlaying(voice.id)) {
            if (kept != i) m_voices[kept] = std::move(voice);
            ++kept;
        } else if (voice.onFinished) {
            m_finished.push_back(std::move(voice.onFinished));
        }
    }
    m_voices.resize(kept);
    // Last, so a callback that posts another sound leaves the list whole.
    for (const FinishedCallback& finished : m_finished)
        finished();
    m_finished.clear();
}

AudioBackend::SoundId AudioSystem::SoundFor(std::string_view event, const SoundBank::Sound& sound) {
    if (auto it = m_loaded.find(event); it != m_loaded.end()) return it->second;
    const AudioBackend::SoundId id = m_backend->LoadSound(sound.file);
    if (!id) Log::Warning("Audio: cannot load the sound of \"", event, "\" from ", sound.file.string());
    // A failed load is kept too, as 0, so the file is tried and logged once rather than at every
    // post.
    m_loaded.emplace(event, id);
    return id;
}

bool AudioSystem::Audible(const std::string& group) const {
    return !m_masterMuted && !IsGroupMuted(group);
}

void AudioSystem::ApplyVolumes() {
    // PostEvent sets an id only after the group, so the id check also guards the dereference of
    // voice.group.
    for (const Voice& voice : m_voices)
        if (voice.id) m_backend->SetVolume(voice.id, Audible(*voice.group) ? voice.volume : 0.0f);
    m_music.ApplyVolume();
}

}  // namespace engine
