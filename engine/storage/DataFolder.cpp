/*
 * Works out the save folder on demand and caches it in file-level state shared by the three
 * methods. Path() resolves and creates the folder when the cache is empty; both setters just store
 * their value and clear the cache, so the next Path() starts over.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr const char* kUnnamedFolder = "data";

std::string g_appFolderName;
std::filesystem::path g_setting;
std::optional<std::filesystem::path> g_resolved;

// The data-home variable only counts when it is an absolute path, as the desktop convention says.
std::filesystem::path FromEnvironment() {
    if (g_appFolderName.empty()) {
        Log::Error("DataFolder: the app named no folder of its own; saving under the working directory");
        return std::filesystem::path(kUnnamedFolder);
    }
    const std::filesystem::path name(g_appFolderName);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // With "/data" and the app name "kelvo" this gives "/data/kelvo"; an empty or relative value
    // falls through to HOME.
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / name;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / name;
    Log::Warning("DataFolder: neither XDG_DATA_HOME nor HOME is set; saving under the working directory");
    return name;
}

}  // namespace

const std::filesystem::path& DataFolder::Path() {
    if (!g_resolved) {
        g_resolved = g_setting.empty() ? FromEnvironment() : g_setting;
        std::error_code error;
        std::filesystem::create_directories(*g_resolved, error);
        // The path stays cached even then, so creation is not tried again until a setter clears
        // it.
        if (error) Log::Error("DataFolder: cannot create ", g_resolved->string(), ": ", error.message());
    }
    return *g_resolved;
}

void DataFolder::Set(std::filesystem::path path) {
    g_setting = std::move(path);
    // This also invalidates references that Path() returned earlier.
    g_resolved.reset();
}

void DataFolder::SetAppFolderName(std::string name) {
    g_appFolderName = std::move(name);
    g_resolved.reset();
}

}  // namespace engine
