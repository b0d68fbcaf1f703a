#pragma once
#include <string>

namespace engine {
class Text;
}

namespace KelvoGame::Bubble::GameUI {

// The texts every result panel shows from the level's saved status: the title, the last score, the
// best score and the coins. A text the panel lacks is skipped.
struct ResultPanelTexts {
    engine::Text* title = nullptr;
    engine::Text* score = nullptr;
    engine::Text* bestScore = nullptr;
    engine::Text* coins = nullptr;

    // "LEVEL 12" in the native look, the bare "12" in the plain one. Answers the level's last stars.
    int Fill(int levelName, int coinReward, bool titleWithWord) const;
};

}  // namespace KelvoGame::Bubble::GameUI
