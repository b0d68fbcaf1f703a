#pragma once
#include "ui/gameui/UILosePanel.h"

namespace KelvoGame::Bubble::GameUI {

// The lose popup's plain look: the bare level number and, when the panel has room, the best score.
class UILoseNoneNativeAdsPanel : public UILosePanel {
public:
    engine::Ref<engine::Text> m_bestScoreText;  // may be absent

    void UpdateWith(int levelName, int coinReward) override;
    void OnButtonRetryClick() override;
};

}  // namespace KelvoGame::Bubble::GameUI
