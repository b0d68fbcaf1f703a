#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/LevelHeaderAsset.h"
#include "board/LevelItemFullDefinition.h"

namespace KelvoGame::Bubble {

// Reads the level header and the levels from the game's resources. Load checks what it reads with
// LevelValidator and refuses what fails; Read gives the records as written, for the level checker.
namespace LevelAssets {
inline constexpr std::string_view HeaderPath = "LevelData/LevelHeader";

// "LevelData/Level_" and the number without padding: level 12 is "LevelData/Level_12".
std::string LevelPath(int levelName);

// None when the file is missing or holds no record (logged).
std::optional<LevelHeaderAsset> ReadHeader();
std::optional<LevelItemFullDefinition> ReadLevel(int levelName);

// None, after logging "Cannot load level header" or "No level in level header", when the header
// is missing, empty or fails its layout checks (each problem is logged too). The shipping rules are
// the level checker's: the game plays priced levels and to-be-continued episodes by its rules.
std::optional<LevelHeaderAsset> LoadHeader();
// The level shared by everyone who plays it; none when it is missing or fails its checks (each
// problem is logged).
std::shared_ptr<LevelItemFullDefinition> LoadLevel(int levelName);
}  // namespace LevelAssets

}  // namespace KelvoGame::Bubble
