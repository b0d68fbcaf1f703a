#pragma once
#include "ui/gameui/UIWinPanel.h"

namespace KelvoGame::Bubble::GameUI {

// The win popup's plain look: the bare level number and, when the panel has room, the best score.
class UIWinNoneNativeAdsPanel : public UIWinPanel {
public:
    engine::Ref<engine::Text> m_bestScoreText;  // may be absent

    void UpdateWith(int levelName, int coinReward) override;
    void OnButtonNextClick() override;
};

}  // namespace KelvoGame::Bubble::GameUI
