#include "engine/storage/Resources.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// The path relative to a Resources folder; none for a path that would leave that folder, so a
// level or catalogue naming "../x" cannot read files outside the game's assets.
std::optional<std::filesystem::path> Locate(std::string_view path) {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() ||
        std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; })) {
        Log::Error("Resources: \"", path, "\" is not a path inside the Resources folder");
        return std::nullopt;
    }
    return relative;
}

// The shipped assets first, then the generated ones, so a file in the sources wins.
std::vector<std::filesystem::path> Folders() {
    std::vector<std::filesystem::path> folders{AssetFolder::ResourcesPath()};
    if (!AssetFolder::ExtraRoot().empty()) folders.push_back(AssetFolder::ExtraResourcesPath());
    return folders;
}

// The first `<folder>/<relative><extension>` that exists, folder by folder.
std::optional<std::filesystem::path> Find(const std::filesystem::path& relative,
                                          std::initializer_list<std::string_view> extensions) {
    for (const std::filesystem::path& folder : Folders()) {
        for (std::string_view extension : extensions) {
            std::filesystem::path file = folder / relative;
            file += extension;
            if (AtomicFile::Exists(file)) return file;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<std::filesystem::path> relative = Locate(path);
    if (!relative) return std::nullopt;
    if (const auto file = Find(*relative, {".txt", ".json"})) return AtomicFile::Read(*file);
    std::string searched;
    for (const std::filesystem::path& folder : Folders())
        searched += (searched.empty() ? "" : " or ") + folder.string();
    Log::Error("Resources: no text resource \"", path, "\" (.txt or .json) in ", searched);
    return std::nullopt;
}

std::optional<JsonRecord::Json> Resources::LoadJson(std::string_view path) {
    const std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<JsonRecord::Json> json = JsonRecord::Parse(*text, error);
    if (!json) Log::Error("Resources: cannot parse \"", path, "\": ", error);
    return json;
}

void Resources::LogNotARecord(std::string_view path, const JsonRecord::Json& json) {
    Log::Error("\"", path, "\" holds ", json.type_name(), ", not a record");
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path, std::string_view extension) {
    const std::optional<std::filesystem::path> relative = Locate(path);
    if (!relative) return std::nullopt;
    return Find(*relative, {extension});
}

}  // namespace engine
