#pragma once
#include "board/GameResultType.h"
#include "engine/runtime/Routine.h"

namespace KelvoGame::Bubble::Play {

// What every end of a level does once its result is known: the result goes into the level's saved
// status, the music stops, and the player is taken back to the level select, which opens the next
// level after a win.
namespace LevelEnd {

// Stars of a score: one for each of the level's star thresholds it reaches.
int StarsForScore(int score);
// Saves the played level's result with the score and stars; a win at the front of the player's
// progress is also stored for the level select; the music stops.
void RecordResult(GameResultType result);
// After `delay` seconds, reports the level as passed or failed and leaves the play scene for the level
// select, unless a scene switch is already under way (someone else is taking the player elsewhere).
engine::Routine ReturnToLevelSelect(GameResultType result, float delay);

}  // namespace LevelEnd

}  // namespace KelvoGame::Bubble::Play
