#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr const char* kGameFolder = "kelvo-bubble";

std::filesystem::path g_setting;
std::optional<std::filesystem::path> g_resolved;

// The data-home variable only counts when it is an absolute path, as the desktop convention says.
std::filesystem::path FromEnvironment() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / kGameFolder;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
    Log::Warning("DataFolder: neither XDG_DATA_HOME nor HOME is set; saving under the working directory");
    return std::filesystem::path(kGameFolder);
}

}  // namespace

const std::filesystem::path& DataFolder::Path() {
    if (!g_resolved) {
        g_resolved = g_setting.empty() ? FromEnvironment() : g_setting;
        std::error_code error;
        std::filesystem::create_directories(*g_resolved, error);
        if (error) Log::Error("DataFolder: cannot create ", g_resolved->string(), ": ", error.message());
    }
    return *g_resolved;
}

void DataFolder::Set(std::filesystem::path path) {
    g_setting = std::move(path);
    g_resolved.reset();
}

}  // namespace engine
