/*
 * Writes a level's saved result into whichever texts the panel supplied and returns the stars for
 * the caller to show.
 */
#include "ui/gameui/ResultPanelTexts.h"

#include "app/LevelManager.h"
#include "engine/ui/Text.h"

namespace KelvoGame::Bubble::GameUI {

int ResultPanelTexts::Fill(int levelName, int coinReward, bool titleWithWord) const {
    // Status stays null when there is no level manager or no status for the level. Level 12 with a
    // reward of 50 then still shows its title and 50 coins, with both scores at 0 and 0 stars
    // returned.
    const LevelItemStatus* status =
        LevelManager::HasInstance() ? LevelManager::Instance()->GetLevelStatus(levelName) : nullptr;
    const std::string number = std::to_string(levelName);
    if (title) title->SetText(titleWithWord ? "LEVEL " + number : number);
    if (score) score->SetText(std::to_string(status ? status->m_lastScore : 0));
    if (bestScore) bestScore->SetText(std::to_string(status ? status->m_highestScore : 0));
    if (coins) coins->SetText(std::to_string(coinReward));
    return status ? status->m_lastStars : 0;
}

}  // namespace KelvoGame::Bubble::GameUI
