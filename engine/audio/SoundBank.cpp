/*
 * Builds a bank from JSON and answers lookups by name. Load finds the resource, parses it and
 * passes the content to FromJson together with the file's folder, to which the entries' paths are
 * joined. FromJson walks the two sections; an entry without a usable file is left out while the
 * others go on, and a missing section counts as empty. FindSound and FindMusic return pointers
 * into the bank's own maps, so those must not be kept past the bank or its replacement.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <optional>

#include "engine/runtime/Log.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

using Json = JsonRecord::Json;

// The entry's file under the bank's folder, or none (logged) when it names no file.
std::optional<std::filesystem::path> FileOf(const Json& entry, std::string_view name,
                                            const std::filesystem::path& folder) {
    // The order of the tests matters: a const Json must not be indexed with a key it lacks, nor a
    // value that is no string be read as one.
    if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string() ||
        entry["file"].get<std::string>().empty()) {
        Log::Warning("SoundBank: \"", name, "\" names no file; skipped");
        return std::nullopt;
    }
    return folder / entry["file"].get<std::string>();
}

float VolumeOf(const Json& entry, std::string_view name) {
    float volume = 1.0f;
    if (entry.contains("volume") && !JsonRecord::Read(entry["volume"], volume))
        Log::Warning("SoundBank: \"", name, "\" has a volume that is not a number; 1 is used");
    // Logged before the clamp so that the warning shows the bank's own number: 1.5 is reported,
    // then becomes 1.
    if (volume < 0.0f || volume > 1.0f) {
        Log::Warning("SoundBank: the volume ", volume, " of \"", name, "\" is outside 0..1");
        volume = std::clamp(volume, 0.0f, 1.0f);
    }
    return volume;
}

const Json& Section(const Json& json, const char* key) {
    // Static because callers go on iterating over the returned reference after this function has
    // ended.
    static const Json kEmpty = Json::object();
    if (!json.contains(key)) return kEmpty;
    if (!json[key].is_object()) {
        Log::Warning("SoundBank: \"", key, "\" is not an object; ignored");
        return kEmpty;
    }
    return json[key];
}

}  // namespace

SoundBank SoundBank::FromJson(const Json& json, const std::filesystem::path& folder) {
    SoundBank bank;
    if (!json.is_object()) {
        Log::Warning("SoundBank: the bank is not an object; it holds nothing");
        return bank;
    }
    if (json.contains("sampleRate")) JsonRecord::Read(json["sampleRate"], bank.m_sampleRate);
    for (const auto& [event, entry] : Section(json, "sounds").items()) {
        const std::optional<std::filesystem::path> file = FileOf(entry, event, folder);
        if (!file) continue;
        Sound sound{*file, VolumeOf(entry, event), {}};
        if (entry.contains("group")) JsonRecord::Read(entry["group"], sound.group);
        bank.m_sounds.insert_or_assign(event, std::move(sound));
    }
    for (const auto& [name, entry] : Section(json, "music").items()) {
        const std::optional<std::filesystem::path> file = FileOf(entry, name, folder);
        if (!file) continue;
        Music music{*file, VolumeOf(entry, name), true};
        // A track loops unless its entry says otherwise.
        if (entry.contains("loop")) JsonRecord::Read(entry["loop"], music.loop);
        bank.m_music.insert_or_assign(name, std::move(music));
    }
    return bank;
}

SoundBank SoundBank::Load(std::string_view resourcePath) {
    // The file is looked up on its own because LoadJson yields only the content, while FromJson
    // also needs the folder.
    const std::optional<std::filesystem::path> file = Resources::FindFile(resourcePath, ".json");
    if (!file) {
        Log::Error("SoundBank: no sound bank \"", resourcePath, "\" among the resources; nothing will sound");
        return {};
    }
    const std::optional<Json> json = Resources::LoadJson(resourcePath);
    if (!json) return {};
    return FromJson(*json, file->parent_path());
}

const SoundBank::Sound* SoundBank::FindSound(std::string_view event) const {
    // The map compares with std::less<>, so the lookup builds no std::string from the view.
    auto it = m_sounds.find(event);
    return it == m_sounds.end() ? nullptr : &it->second;
}

const SoundBank::Music* SoundBank::FindMusic(std::string_view name) const {
    auto it = m_music.find(name);
    return it == m_music.end() ? nullptr : &it->second;
}

bool SoundBank::HasGroup(std::string_view group) const {
    // An empty name marks a sound without a group, so it is refused even when such sounds exist;
    // only the master mute can mute them.
    return !group.empty() && std::any_of(m_sounds.begin(), m_sounds.end(),
                                         [&](const auto& entry) { return entry.second.group == group; });
}

}  // namespace engine
