#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The read-only assets shipped with the game: `Resources/` (loaded by path) and `StreamingAssets/`
// (pictures read as files). Main thread only.
class AssetFolder {
public:
    // The assets folder: the setting, else the app's environment variable, else the first folder
    // holding `<folder name>/Resources` found walking up from the working directory, then from the
    // executable's folder.
    static const std::filesystem::path& Root();
    static std::filesystem::path ResourcesPath() { return Root() / "Resources"; }
    static std::filesystem::path StreamingAssetsPath() { return Root() / "StreamingAssets"; }
    // An empty path goes back to the environment and the search, done again at the next Root().
    static void SetRoot(std::filesystem::path assetsFolder);
    // What the app calls its assets folder (by default "assets") and the environment variable that
    // may name it instead (by default none). The search is done again at the next Root().
    static void SetSearch(std::string folderName, std::string variable);

    // A second assets folder, searched after Root() by Resources: the art and sounds the build
    // generates. By default the build's generated folder (KELVO_GENERATED_ASSETS_DIR); it may not exist.
    static const std::filesystem::path& ExtraRoot();
    static std::filesystem::path ExtraResourcesPath() { return ExtraRoot() / "Resources"; }
    static std::filesystem::path ExtraStreamingAssetsPath() { return ExtraRoot() / "StreamingAssets"; }
    // A file of the streaming assets: under Root() when it is there, else under ExtraRoot() (which
    // may not hold it either; a read of the path then fails and says so).
    static std::filesystem::path StreamingAssetPath(const std::filesystem::path& relative);
    // An empty path goes back to the build's folder.
    static void SetExtraRoot(std::filesystem::path assetsFolder);
};

}  // namespace engine
