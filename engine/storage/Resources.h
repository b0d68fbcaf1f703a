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
    // `<path><extension>` (extension with its dot, ".png") when that file exists. A missing file is
    // not logged, so callers may probe.
    static std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);
};

}  // namespace engine
