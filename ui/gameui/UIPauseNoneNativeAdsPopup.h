#pragma once
#include "ui/gameui/UIPausePanel.h"

namespace KelvoGame::Bubble::GameUI {

// The pause popup's plain look; the banner comes back when it goes, unless adverts are off.
class UIPauseNoneNativeAdsPopup : public UIPausePanel {
private:
    void OnDisable() override;
};

}  // namespace KelvoGame::Bubble::GameUI
