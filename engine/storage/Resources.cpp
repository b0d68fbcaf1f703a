#include "engine/storage/Resources.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// The file path without extension; none for a path that would leave the Resources folder, so a
// level or catalogue naming "../x" cannot read files outside the game's assets.
std::optional<std::filesystem::path> Locate(std::string_view path) {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() ||
        std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; })) {
        Log::Error("Resources: \"", path, "\" is not a path inside the Resources folder");
        return std::nullopt;
    }
    return AssetFolder::ResourcesPath() / relative;
}

std::optional<std::filesystem::path> WithExtension(std::filesystem::path file, std::string_view extension) {
    file += extension;
    if (!AtomicFile::Exists(file)) return std::nullopt;
    return file;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<std::filesystem::path> base = Locate(path);
    if (!base) return std::nullopt;
    for (const char* extension : {".txt", ".json"}) {
        if (const auto file = WithExtension(*base, extension)) return AtomicFile::Read(*file);
    }
    Log::Error("Resources: no text resource \"", path, "\" (.txt or .json) in ",
               AssetFolder::ResourcesPath().string());
    return std::nullopt;
}

std::optional<JsonRecord::Json> Resources::LoadJson(std::string_view path) {
    const std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    try {
        return JsonRecord::Json::parse(*text);
    } catch (const JsonRecord::Json::parse_error& error) {
        Log::Error("Resources: cannot parse \"", path, "\": ", error.what());
        return std::nullopt;
    }
}

void Resources::LogNotARecord(std::string_view path, const JsonRecord::Json& json) {
    Log::Error("\"", path, "\" holds ", json.type_name(), ", not a record");
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path, std::string_view extension) {
    const std::optional<std::filesystem::path> base = Locate(path);
    if (!base) return std::nullopt;
    return WithExtension(*base, extension);
}

}  // namespace engine
