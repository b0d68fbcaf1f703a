#include "ui/gameui/UILoseNoneNativeAdsPanel.h"

#include <string>

#include "app/audio/AudioManager.h"
#include "engine/ui/Text.h"

namespace KelvoGame::Bubble::GameUI {

void UILoseNoneNativeAdsPanel::Fill(int levelName, int lastScore, int highestScore, int coinReward) {
    UILosePanel::Fill(levelName, lastScore, highestScore, coinReward);
    if (engine::Text* title = m_levelNameText.get()) title->SetText(std::to_string(levelName));
    if (engine::Text* best = m_bestScoreText.get()) best->SetText(std::to_string(highestScore));
}

void UILoseNoneNativeAdsPanel::OnButtonRetryClicked() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    UILosePanel::OnButtonRetryClicked();
}

}  // namespace KelvoGame::Bubble::GameUI
