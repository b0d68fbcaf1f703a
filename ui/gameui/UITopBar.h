#pragma once
#include "app/GameItem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace KelvoGame::UI::InOut {
class UIInOutAnimation;
}

namespace KelvoGame::Bubble::GameUI {

// The coin bar at the top of the screen. It shows the player's coins and follows every change of
// them at once; the start and buy-booster popups bring it in and take it away through its animation.
class UITopBar : public engine::Behaviour {
public:
    engine::Ref<UI::InOut::UIInOutAnimation> m_topBarAnim;
    engine::Ref<engine::Text> m_coinText;

    // Nothing while it is shown or coming in.
    void Show(bool instant);
    // Nothing while it is hidden or leaving.
    void Hide(bool instant);
    void SetWorldName(int) {}

private:
    void Start() override;
    void OnDestroy() override;

    void OnKernelLoaded();
    void OnGameItemChange(GameItem::Type type, int count);
    void ShowCoins();

    bool m_following = false;
};

}  // namespace KelvoGame::Bubble::GameUI
