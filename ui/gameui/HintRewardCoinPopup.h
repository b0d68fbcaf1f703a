#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace KelvoGame::UI::InOut {
struct InOutAnimationSetInfo;
}

namespace KelvoGame::Bubble::GameUI {

// Shows the coins a video or an offer paid. Over the main menu it takes the icon advert away while it
// is up and gives it back as it leaves.
class HintRewardCoinPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_rewardCoinsTxt;

    void UpdateUI(int coins);

private:
    void Start() override;
    void OnDestroy() override;

    void OnPopupOutComplete(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
};

}  // namespace KelvoGame::Bubble::GameUI
