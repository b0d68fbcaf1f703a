#pragma once
#include "app/CombatHistory.h"
#include "app/sdk/SdkSupportManager.h"
#include "board/GameResultType.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace KelvoGame::Bubble::Play {

// What both ends of a level do: the result goes into the combat history and the level's saved status,
// the interstitial before the result popup is asked for, the reward is reckoned, and the player is
// taken back to the level select, which opens the next level after a win.
namespace LevelEnd {

// The level being played.
int PlayedLevel();
int PlayedScore();
// Stars of a score: one for each of the level's star thresholds it reaches.
int StarsForScore(int score);
// The play started with the DoubleCoins item.
bool HasDoubleCoins();
// Adds the result with the time played since the game started, and writes the history.
void AddCombatResult(CombatHistory::ResultType result);
// Whether the newest results, surrenders skipped, are `count` times `result` in a row.
bool HasStreak(CombatHistory::ResultType result, int count);
// Saves the played level's result with the score and stars; a win at the front of the player's
// progress is also stored for the level select; the music stops.
void RecordResult(GameResultType result);
// The interstitial before the result popup, and the play count it was asked at.
void ShowInterstitialBeforePopup(SdkSupportNS::SdkSupportManager::PlcType page);
// Effects still running, bubbles still falling, particles still playing.
bool EffectsRunning();
bool BubblesFalling();
bool ParticlesRunning();
// Reports the level as passed or failed and leaves the play scene for the level select, unless a
// scene switch is already under way (someone else is taking the player elsewhere).
void ReturnToLevelSelect(GameResultType result, bool isQuitFromMenu);

// Shows the popup of the slot and answers its content component; null without either.
template <typename T>
T* ShowPopup(UI::UIPopupNameType name) {
    UI::UIManager* popups = UI::UIManager::Instance();
    UI::UIPopup* popup = popups ? popups->ShowPopup(name, false) : nullptr;
    return popup ? popup->GetComponent<T>() : nullptr;
}

}  // namespace LevelEnd

}  // namespace KelvoGame::Bubble::Play
