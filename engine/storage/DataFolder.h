#pragma once
#include <filesystem>

namespace engine {

// Where the game keeps what it saves: preferences, level and episode status, combat history.
// Main thread only.
class DataFolder {
public:
    // The folder, created on first use: the setting, else $XDG_DATA_HOME/kelvo-bubble, else
    // $HOME/.local/share/kelvo-bubble. The result is kept until the next Set.
    static const std::filesystem::path& Path();
    // The `--data-dir` option and tests choose the folder here; an empty path goes back to the
    // environment, read again at the next Path().
    static void Set(std::filesystem::path path);
};

}  // namespace engine
