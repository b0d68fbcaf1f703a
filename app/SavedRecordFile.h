#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// The player's saved records (level and episode status, combat history): one record per file, as
// pretty JSON (4-space indent) in ASCII, saved through the file helper so that the previous version
// stays as "<name>.old". Paths are relative to the data folder.
class SavedRecordFile {
public:
    enum class Found {
        Nothing,   // no file and no backup: nothing was ever saved
        Record,    // read from the file or, when that is missing or broken, from its backup
        Unusable,  // neither the file nor its backup holds a record
    };

    SavedRecordFile() = delete;

    template <typename T>
    static bool Write(const std::filesystem::path& path, const T& record) {
        return WriteText(path, engine::JsonRecord::Write(record).dump(4));
    }

    // Fills `record` by member name (missing members keep its values) when a record is found.
    template <typename T>
    static Found Read(const std::filesystem::path& path, T& record) {
        engine::JsonRecord::Json json;
        const Found found = ReadJson(path, json);
        if (found == Found::Record) engine::JsonRecord::Read(json, record);
        return found;
    }

private:
    static bool WriteText(const std::filesystem::path& path, const std::string& text);
    static Found ReadJson(const std::filesystem::path& path, engine::JsonRecord::Json& json);
};

}  // namespace KelvoGame::Bubble
