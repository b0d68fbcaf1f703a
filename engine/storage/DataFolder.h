#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where the game keeps what it saves: preferences, level and episode status, combat history.
// Main thread only.
class DataFolder {
public:
    // The folder, created on first use: the setting, else $XDG_DATA_HOME/<app folder>, else
    // $HOME/.local/share/<app folder>. The result is kept until the next Set or SetAppFolderName.
    static const std::filesystem::path& Path();
    // The `--data-dir` option and tests choose the folder here; an empty path goes back to the
    // environment, read again at the next Path().
    static void Set(std::filesystem::path path);
    // The app's own folder under the data home; the app names it before the first Path(). Without a
    // name the data home itself is not written into: the folder is "data" under the working directory.
    static void SetAppFolderName(std::string name);
};

}  // namespace engine
