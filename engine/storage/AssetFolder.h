#pragma once
#include <filesystem>

namespace engine {

// The read-only assets shipped with the game: `Resources/` (loaded by path) and `StreamingAssets/`
// (pictures read as files). Main thread only.
class AssetFolder {
public:
    // The assets folder: the setting, else $KELVO_ASSETS, else the first folder holding
    // `assets/Resources` found walking up from the working directory, then from the executable's folder.
    static const std::filesystem::path& Root();
    static std::filesystem::path ResourcesPath() { return Root() / "Resources"; }
    static std::filesystem::path StreamingAssetsPath() { return Root() / "StreamingAssets"; }
    // An empty path goes back to the environment and the search, done again at the next Root().
    static void SetRoot(std::filesystem::path assetsFolder);
};

}  // namespace engine
