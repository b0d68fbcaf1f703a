#pragma once
#include <string>
#include <string_view>

namespace engine {

// The game's key/value preferences: ints, floats and strings by key, kept in "preferences.json" in
// the data folder with the backup generation of every saved file (BackedUpFile). The file is read at
// the first use and written only by Save; the world saves at quit. Each key holds one type: a Get of
// another type gives the default. A damaged or missing file is read from its backup with a warning;
// when neither can be used the file is reported and left alone, with a copy kept as
// "preferences.json.corrupt", and the values start empty. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the values when something changed since the last save; false when the write failed
    // (the changes stay pending for the next Save).
    static bool Save();
    // Forgets the values in memory, unsaved changes included; the next use reads the file again.
    // A change of data folder does this by itself.
    static void Reload();
};

}  // namespace engine
