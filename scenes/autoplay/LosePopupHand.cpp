/*
 * Presses the lose popup's menu button over two calls of Step, down in one and up in the next. The
 * button is found anew for each press, and the point pressed is kept so that the release lands on
 * it.
 */
#include "scenes/autoplay/LosePopupHand.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "scenes/autoplay/ScreenPoint.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UILoseNativeAdsPanel.h"
#include "ui/gameui/UILoseNoneNativeAdsPanel.h"
#include "ui/gameui/UILosePopup.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::AutoPlay {

namespace {

// The button of the look shown that closes the popup.
const engine::Button* MenuButton(const GameUI::UILosePopup& popup) {
    GameUI::UILosePanel* look = popup.m_isNativeAdsMode()
                                    ? static_cast<GameUI::UILosePanel*>(popup.m_loseNativeAdsPanel.get())
                                    : static_cast<GameUI::UILosePanel*>(popup.m_loseNoneNativeAdsPanel.get());
    if (!look) return nullptr;
    // Built only for comparison: the wanted button is the one whose click event holds this method
    // on this very panel.
    const engine::Event<>::Handler closes(look, &GameUI::UILosePanel::OnMenuButtonClicked);
    for (engine::Button* button : look->gameObject()->GetComponentsInChildren<engine::Button>())
        if (button->onClick().Contains(closes)) return button;
    return nullptr;
}

}  // namespace

void LosePopupHand::Step(engine::InputEvents& events, const GameUI::UILosePopup& popup) {
    // The release comes before any look at the popup, so a finger that went down is lifted even if
    // the popup has begun to animate out.
    if (m_isDown) {
        events.TouchUp(kFingerId, m_at);
        m_isDown = false;
        return;
    }
    const UI::InOut::UIInOutAnimation* rise = UI::MainAnimationOf(popup);
    if (rise && (rise->IsAnimating(UI::InOut::UIAnimationType::In) ||
                 rise->IsAnimating(UI::InOut::UIAnimationType::Out)))
        return;
    const engine::Button* menu = MenuButton(popup);
    if (!menu || !menu->interactable()) return;
    m_at = ScreenCentreOf(*menu);
    events.TouchDown(kFingerId, m_at);
    m_isDown = true;
}

}  // namespace KelvoGame::Bubble::AutoPlay
