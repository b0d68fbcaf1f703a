/*
 * Plays effects on SDL_mixer's channels and music on its single music track. Voice numbers count
 * up, and m_channelVoices holds the latest voice started on each channel; a voice whose channel
 * was taken over is no longer found there, so a late Stop or SetVolume cannot touch the newer
 * sound. The constructor goes through libraries, audio subsystem and device in turn and ends at
 * the first failure, and the destructor undoes the steps that succeeded.
 */
#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;  // the generated sounds' rate
constexpr int kChunkBytes = 1024;   // small enough for a tap's sound to start without a noticeable lag

int MixVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.8 gives 102.4 and is rounded to 102.
    return Mathf::RoundToInt(Mathf::Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() : m_libraries(SdlLibraries::Acquire()) {
    if (!m_libraries) return;
    m_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_audio) {
        Log::Warning("SDL: no audio (", SDL_GetError(), "); the game stays silent");
        return;
    }
    m_open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) == 0;
    if (!m_open) {
        Log::Warning("SDL_mixer: no audio device (", Mix_GetError(), "); the game stays silent");
        return;
    }
    // SDL_mixer opens with 8 channels; without this a ninth effect at the same time would not
    // start.
    Mix_AllocateChannels(kChannels);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback halts first so that nothing is mixed from memory being freed, and the device closes
    // only after the music and chunks are gone. m_libraries, a member, is released after this
    // body.
    if (m_open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (m_music) Mix_FreeMusic(m_music);
    for (Mix_Chunk* chunk : m_sounds)
        if (chunk) Mix_FreeChunk(chunk);
    if (m_open) Mix_CloseAudio();
    if (m_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioBackend::SoundId SdlAudioBackend::LoadSound(const std::filesystem::path& file) {
    Mix_Chunk* chunk = nullptr;
    if (m_open) {
        chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) {
            Log::Error("SDL_mixer: cannot load the sound ", file.string(), ": ", Mix_GetError());
            return 0;
        }
    }
    // Without a device a null chunk still takes a slot, so the id is not 0 and AudioSystem logs no
    // failed load; Play returns 0 for it.
    m_sounds.push_back(chunk);
    return static_cast<SoundId>(m_sounds.size());
}

AudioBackend::VoiceId SdlAudioBackend::Play(SoundId sound, float volume) {
    if (sound < 1 || sound > static_cast<SoundId>(m_sounds.size())) return 0;
    Mix_Chunk* chunk = m_sounds[static_cast<std::size_t>(sound - 1)];
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel is busy
    // A channel keeps the volume of its previous sound, so each start sets it anew, once
    // Mix_PlayChannel has chosen the channel.
    Mix_Volume(channel, MixVolume(volume));
    m_channelVoices[static_cast<std::size_t>(channel)] = ++m_lastVoice;
    return m_lastVoice;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    // Unused and stopped channels hold 0, so a search for 0 would find one of them.
    if (voice == 0) return -1;
    const auto it = std::find(m_channelVoices.begin(), m_channelVoices.end(), voice);
    return it == m_channelVoices.end() ? -1 : static_cast<int>(it - m_channelVoices.begin());
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // A sound that ends by itself leaves its number in the slot, so the mixer has to be asked too.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_channelVoices[static_cast<std::size_t>(channel)] = 0;
}

bool SdlAudioBackend::PlayMusic(const std::filesystem::path& file, float volume, bool loop) {
    if (!m_open) return false;
    // Frees the previous track, whose handle the next line overwrites.
    StopMusic();
    m_music = Mix_LoadMUS(file.string().c_str());
    if (!m_music) {
        Log::Error("SDL_mixer: cannot load the music ", file.string(), ": ", Mix_GetError());
        return false;
    }
    Mix_VolumeMusic(MixVolume(volume));
    if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0) {
        Log::Warning("SDL_mixer: cannot play the music ", file.string(), ": ", Mix_GetError());
        // The loaded track stays in m_music until the next PlayMusic, StopMusic or the destructor
        // frees it.
        return false;
    }
    return true;
}

bool SdlAudioBackend::IsMusicPlaying() const {
    return m_open && m_music && Mix_PlayingMusic() != 0;
}

void SdlAudioBackend::SetMusicVolume(float volume) {
    if (m_open) Mix_VolumeMusic(MixVolume(volume));
}

void SdlAudioBackend::StopMusic() {
    if (!m_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

}  // namespace engine
