#pragma once
#include "board/GameResultType.h"
#include "engine/runtime/Routine.h"

namespace KelvoGame::Bubble::Play {

// What every end of a level does once its result is known: the result goes into the level's saved
// status (a win opens the next level), and the player is taken back to the level select.
namespace LevelEnd {

// Stars of a score: one for each of the level's star thresholds it reaches.
int StarsForScore(int score);
// Saves the played level's result with the score and stars; a win opens the level after it.
void RecordResult(GameResultType result);
// After `delay` seconds, reports the level as passed or failed and leaves the play scene for the level
// select, unless a scene switch is already under way (someone else is taking the player elsewhere).
engine::Routine ReturnToLevelSelect(GameResultType result, float delay);

}  // namespace LevelEnd

}  // namespace KelvoGame::Bubble::Play
