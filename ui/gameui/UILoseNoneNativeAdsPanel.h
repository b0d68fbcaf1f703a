#pragma once
#include "ui/gameui/UILosePanel.h"

namespace KelvoGame::Bubble::GameUI {

// The lose popup's plain look: the bare level number and the level's best score; its retry clicks.
class UILoseNoneNativeAdsPanel : public UILosePanel {
public:
    engine::Ref<engine::Text> m_bestScoreText;  // may be absent

    void Fill(int levelName, int lastScore, int highestScore, int coinReward) override;
    void OnButtonRetryClicked() override;
};

}  // namespace KelvoGame::Bubble::GameUI
