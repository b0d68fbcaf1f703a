#include "ui/gameui/UILoseNativeAdsPanel.h"

#include <string>

#include "engine/ui/Text.h"

namespace KelvoGame::Bubble::GameUI {

void UILoseNativeAdsPanel::Fill(int levelName, int lastScore, int highestScore, int coinReward) {
    UILosePanel::Fill(levelName, lastScore, highestScore, coinReward);
    if (engine::Text* title = m_levelNameText.get()) title->SetText("LEVEL " + std::to_string(levelName));
}

}  // namespace KelvoGame::Bubble::GameUI
