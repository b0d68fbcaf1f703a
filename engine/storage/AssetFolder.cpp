/*
 * Finds the assets folder and remembers it. An explicit setting wins, then the environment
 * variable, then a search upwards from the working folder and last from the executable's folder.
 * The first call of Root does this work and later calls reuse the result until SetRoot or
 * SetSearch drops it. The extra root stands apart: it is never searched for, and streaming assets
 * fall back to it.
 */
#include "engine/storage/AssetFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

// The engine's build names the folder the art and sound generators write into.
constexpr const char* kBuildGeneratedAssets = KELVO_GENERATED_ASSETS_DIR;

constexpr const char* kDefaultFolderName = "assets";

std::string g_folderName = kDefaultFolderName;
std::string g_variable;
std::filesystem::path g_setting;
std::optional<std::filesystem::path> g_resolved;
std::filesystem::path g_extraRoot = kBuildGeneratedAssets;

// With the error code passed in, a path that cannot be examined counts as a plain no instead of
// throwing.
bool HoldsResources(const std::filesystem::path& assets) {
    std::error_code error;
    return std::filesystem::is_directory(assets / "Resources", error);
}

std::optional<std::filesystem::path> SearchUpwards(std::filesystem::path folder) {
    while (!folder.empty()) {
        if (HoldsResources(folder / g_folderName)) return folder / g_folderName;
        // The parent of a root path is that path itself, so without this stop the loop would never
        // end. A relative path ends by becoming empty.
        if (folder == folder.root_path()) break;
        folder = folder.parent_path();
    }
    return std::nullopt;
}

std::filesystem::path Resolve() {
    if (!g_setting.empty()) return g_setting;
    // An unset or empty variable falls through to the search. A filled one is final: if it lacks a
    // Resources folder that is only logged.
    if (const char* env = g_variable.empty() ? nullptr : std::getenv(g_variable.c_str()); env && *env) {
        if (!HoldsResources(env))
            Log::Warning("AssetFolder: ", g_variable, "=", env, " has no Resources folder");
        return env;
    }
    std::error_code error;
    const std::filesystem::path workingFolder = std::filesystem::current_path(error);
    if (auto found = SearchUpwards(workingFolder)) return *found;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where the link cannot be read, the executable's folder is left out of the search.
    if (!error) {
        if (auto found = SearchUpwards(executable.parent_path())) return *found;
    }
    Log::Error("AssetFolder: no ", g_folderName, "/Resources folder above ", workingFolder.string(), " or ",
               executable.parent_path().string(),
               g_variable.empty() ? "" : "; set " + g_variable + " to the assets folder");
    // The bare name, relative to the working folder, still gives callers a path after the error.
    return g_folderName;
}

}  // namespace

const std::filesystem::path& AssetFolder::Root() {
    if (!g_resolved) g_resolved = Resolve();
    return *g_resolved;
}

void AssetFolder::SetRoot(std::filesystem::path assetsFolder) {
    // An empty path brings the variable and the search back into play at the next Root call.
    g_setting = std::move(assetsFolder);
    g_resolved.reset();
}

void AssetFolder::SetSearch(std::string folderName, std::string variable) {
    g_folderName = folderName.empty() ? kDefaultFolderName : std::move(folderName);
    g_variable = std::move(variable);
    g_resolved.reset();
}

const std::filesystem::path& AssetFolder::ExtraRoot() {
    return g_extraRoot;
}

void AssetFolder::SetExtraRoot(std::filesystem::path assetsFolder) {
    g_extraRoot =
        assetsFolder.empty() ? std::filesystem::path(kBuildGeneratedAssets) : std::move(assetsFolder);
}

std::filesystem::path AssetFolder::StreamingAssetPath(const std::filesystem::path& relative) {
    std::filesystem::path own = StreamingAssetsPath() / relative;
    std::error_code error;
    if (std::filesystem::exists(own, error)) return own;
    // Returned without a check, so the path may not exist.
    return ExtraStreamingAssetsPath() / relative;
}

}  // namespace engine
