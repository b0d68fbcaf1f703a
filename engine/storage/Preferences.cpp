#include "engine/storage/Preferences.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/runtime/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BackedUpFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
namespace {

using Json = JsonRecord::Json;
using Value = std::variant<int, float, std::string>;

constexpr const char* kFileName = "preferences.json";

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::filesystem::path folder;  // the data folder the values belong to
    std::map<std::string, Value, std::less<>> values;
};

Store g_store;

std::filesystem::path FilePath(const Store& store) {
    return store.folder / kFileName;
}

template <typename T>
std::optional<Value> Typed(const Json& json) {
    T value{};
    if (!JsonRecord::Read(json, value)) return std::nullopt;
    return value;
}

// The JSON number kind keeps the type: 3 is an int, 3.0 a float.
std::optional<Value> ToValue(const Json& json) {
    if (json.is_number_integer()) return Typed<int>(json);
    if (json.is_number_float()) return Typed<float>(json);
    if (json.is_string()) return json.get<std::string>();
    return std::nullopt;
}

// The player's values would be gone at the next save, so the file is kept aside first.
void KeepCorruptCopy(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::path copy = file;
    copy += ".corrupt";
    if (AtomicFile::Write(copy, bytes))
        Log::Warning("Preferences: kept a copy of the file as ", copy.string());
}

bool HoldsAnObject(std::string_view bytes) {
    std::string ignored;  // the reader says which file it goes past
    const std::optional<Json> json = JsonRecord::Parse(bytes, ignored);
    return json && json->is_object();
}

// Whole: an object of ints, floats and strings only. A file with other entries is damaged, and its
// backup may still hold those values.
bool IsWhole(std::string_view bytes) {
    std::string ignored;
    const std::optional<Json> json = JsonRecord::Parse(bytes, ignored);
    if (!json || !json->is_object()) return false;
    return std::all_of(json->begin(), json->end(),
                       [](const Json& value) { return ToValue(value).has_value(); });
}

void Load(Store& store) {
    store = Store{};
    store.loaded = true;
    store.folder = DataFolder::Path();
    const std::filesystem::path file = FilePath(store);
    if (BackedUpFile::NeverSaved(file)) return;
    std::optional<std::string> bytes = BackedUpFile::Read(file, &IsWhole);
    // Neither is whole: what the main file holds that can be read is better than nothing.
    if (!bytes && AtomicFile::Exists(file)) bytes = AtomicFile::Read(file);
    if (!bytes || !HoldsAnObject(*bytes)) {
        Log::Warning("Preferences: neither ", file.string(),
                     " nor its backup holds the preferences; starting with no preferences");
        if (bytes) KeepCorruptCopy(file, *bytes);
        return;
    }
    std::string error;
    const Json json = JsonRecord::Parse(*bytes, error).value_or(Json::object());
    bool dropped = false;
    for (const auto& [key, value] : json.items()) {
        if (std::optional<Value> typed = ToValue(value)) {
            store.values.emplace(key, std::move(*typed));
        } else {
            Log::Warning("Preferences: key \"", key, "\" in ", file.string(), " holds ", value.type_name(),
                         ", not an int, float or string; dropped");
            dropped = true;
        }
    }
    if (dropped) {
        KeepCorruptCopy(file, *bytes);
        store.dirty = true;  // the next save writes the file without them
    }
}

Store& Current() {
    if (!g_store.loaded || g_store.folder != DataFolder::Path()) Load(g_store);
    return g_store;
}

template <typename T, typename D>
T Get(std::string_view key, D&& defaultValue) {
    const Store& store = Current();
    const auto entry = store.values.find(key);
    if (entry != store.values.end()) {
        if (const T* value = std::get_if<T>(&entry->second)) return *value;
    }
    return T(std::forward<D>(defaultValue));
}

void Set(std::string_view key, Value value) {
    Store& store = Current();
    const auto [entry, added] = store.values.try_emplace(std::string(key), value);
    if (!added) {
        if (entry->second == value) return;  // no rewrite of the file for an unchanged value
        entry->second = std::move(value);
    }
    store.dirty = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return Current().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = Current();
    const auto entry = store.values.find(key);
    if (entry == store.values.end()) return;
    store.values.erase(entry);
    store.dirty = true;
}

void Preferences::DeleteAll() {
    Store& store = Current();
    if (store.values.empty()) return;
    store.values.clear();
    store.dirty = true;
}

bool Preferences::Save() {
    Store& store = Current();
    if (!store.dirty) return true;
    Json json = Json::object();
    for (const auto& [key, value] : store.values) {
        std::visit([&json, &key](const auto& v) { json[key] = JsonRecord::Write(v); }, value);
    }
    // Strings set by the game are not checked for UTF-8; a bad byte must not make the save throw.
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (!BackedUpFile::Save(FilePath(store), text)) return false;
    store.dirty = false;
    return true;
}

void Preferences::Reload() {
    g_store = Store{};
}

}  // namespace engine
