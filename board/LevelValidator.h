#pragma once
#include <optional>
#include <vector>

#include "board/GameModeType.h"
#include "board/LevelHeaderAsset.h"
#include "board/LevelItemFullDefinition.h"
#include "board/LevelProblem.h"
#include "board/TargetType.h"

namespace KelvoGame::Bubble {

// The checks a level and the level header pass before the game plays them. The game's loader and the
// level checker tool both call these, so a shipped level that passes the checker also loads.
// Every problem names the level (or the header) and the field, with its index in a list.
namespace LevelValidator {
// One level file loaded as level levelName: ranges, cells, windmills, goal, shots and stars.
std::vector<LevelProblem> ValidateLevel(int levelName, const LevelItemFullDefinition& level);
// What the game needs to play the header: levels and episodes numbered by position, episode ranges
// that follow each other and name existing levels, each level in the episode its range gives,
// known modes, no negative price. Prices and to-be-continued episodes are rules the game plays by.
std::vector<LevelProblem> ValidateHeaderLayout(const LevelHeaderAsset& header);
// The layout, and what a shipped header must also hold: no price and no to-be-continued episode,
// since nothing in the game pays for a level and a shipped episode must be reachable.
std::vector<LevelProblem> ValidateHeader(const LevelHeaderAsset& header);
// A level against its header entry: the same episode and the mode its goal is played in.
std::vector<LevelProblem> ValidateHeaderEntry(const LevelHeaderAsset& header, int levelName,
                                              const LevelItemFullDefinition& level);

// The mode a goal is played in; none for a value that is no goal.
std::optional<GameModeType> ModeOf(TargetType target);
}  // namespace LevelValidator

}  // namespace KelvoGame::Bubble
