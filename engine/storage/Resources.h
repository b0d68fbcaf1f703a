#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"

namespace engine {

// Read-only assets by path under the asset folder's `Resources/`, then under the generated assets'
// (AssetFolder::ExtraRoot), named without extension ("LevelData/Level_12"). A path that would leave
// that folder is logged as an error and finds nothing.
class Resources {
public:
    // `<path>.txt`, else `<path>.json`; a missing file is logged as an error.
    static std::optional<std::string> LoadText(std::string_view path);
    // The text as ordered JSON; a parse error is logged with the path and the parser's message.
    static std::optional<JsonRecord::Json> LoadJson(std::string_view path);
    // The JSON read into a record of type T (see JsonRecord); none, logged, when it is missing, does
    // not parse or holds no object.
    template <typename T>
    static std::optional<T> LoadRecord(std::string_view path) {
        const std::optional<JsonRecord::Json> json = LoadJson(path);
        if (!json) return std::nullopt;
        T record{};
        if (!JsonRecord::Read(*json, record)) {
            LogNotARecord(path, *json);
            return std::nullopt;
        }
        return record;
    }
    // `<path><extension>` (extension with its dot, ".png") when that file exists. A missing file is
    // not logged, so callers may probe.
    static std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);

private:
    static void LogNotARecord(std::string_view path, const JsonRecord::Json& json);
};

}  // namespace engine
