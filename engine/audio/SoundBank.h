#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"

namespace engine {

// What the game's sound events and music names stand for: a sound file, its volume and, for effects,
// the group that mutes them. The build writes it as "Audio/SoundBank" among the resources:
//
//     {"sampleRate": 44100,
//      "sounds": {"Sfx_Shoot_Bubble": {"file": "Sfx/Sfx_Shoot_Bubble.wav", "volume": 0.8, "group":
//      "Audio_PlaySceneSfx"}}, "music": {"Music_Level": {"file": "Music/Music_Level.wav", "volume": 0.5,
//      "loop": true}}}
//
// File paths are relative to the bank's own folder.
class SoundBank {
public:
    struct Sound {
        std::filesystem::path file;
        float volume = 1.0f;  // 0..1
        std::string group;    // empty: in no group
    };
    struct Music {
        std::filesystem::path file;
        float volume = 1.0f;  // 0..1
        bool loop = true;
    };

    static constexpr std::string_view kResourcePath = "Audio/SoundBank";

    // Entries without a file are skipped and volumes outside 0..1 clamped, each with a warning.
    static SoundBank FromJson(const JsonRecord::Json& json, const std::filesystem::path& folder);
    // The bank among the resources; an empty bank, logged, when it is missing or broken.
    static SoundBank Load(std::string_view resourcePath = kResourcePath);

    const Sound* FindSound(std::string_view event) const;
    const Music* FindMusic(std::string_view name) const;
    // True when some sound of the bank is in the group.
    bool HasGroup(std::string_view group) const;
    std::size_t soundCount() const { return m_sounds.size(); }
    std::size_t musicCount() const { return m_music.size(); }
    int sampleRate() const { return m_sampleRate; }

private:
    std::map<std::string, Sound, std::less<>> m_sounds;
    std::map<std::string, Music, std::less<>> m_music;
    int m_sampleRate = 44100;
};

}  // namespace engine
