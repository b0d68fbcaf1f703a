/*
 * Puts together the two ends of the free coins offer: the popup that shows the amount paid and the
 * menu button that starts a video. Each builds its pictures with the shared popup helpers and
 * hands the parts that change later to a controller component. The button's controller is returned
 * to the caller, while the popup is left on its canvas under its slot name.
 */
#include "scenes/popups/FreeCoinsVideo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/gameui/HintRewardCoinPopup.h"
#include "ui/gameui/SpinAnim.h"
#include "ui/gameui/UIFreeVideoAds.h"
#include "ui/inout/UIButton.h"

namespace KelvoGame::Bubble::Popups {

namespace {

using engine::Vector2;

constexpr Vector2 kRewardPanel{520.0f, 520.0f};
constexpr Vector2 kCoinPicture{160.0f, 160.0f};
constexpr Vector2 kWideButton{300.0f, 110.0f};
constexpr Vector2 kVideoButton{150.0f, 150.0f};
constexpr Vector2 kGlow{230.0f, 230.0f};
const engine::Color kGold{1.0f, 0.85f, 0.2f, 1.0f};

}  // namespace

// The content component goes on the frame's root, beside the popup component. The backdrop keeps
// its default, so a tap outside the panel closes this popup too.
void BuildHintRewardCoinPopup(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, UI::UIPopupNameType::HintAwardCoin, kRewardPanel, "Free coins!");
    auto* reward = f.root->AddComponent<GameUI::HintRewardCoinPopup>();
    AddPicture(f.panel, "Coin", "Sprites/UI/coin", {0.0f, 90.0f}, kCoinPicture);
    reward->m_rewardCoinsTxt = AddLabel(f.panel, "Amount", "0", 56, {0.0f, -40.0f}, {300.0f, 80.0f}, kGold);
    reward->m_rewardCoinsTxt->SetFontStyle(engine::Text::FontStyle::Bold);
    // Made as a closing button, so it needs no field in the content component.
    AddButton(f.panel, "Collect", "green", "Collect", {0.0f, -170.0f}, kWideButton, true);
}

GameUI::UIFreeVideoAds* BuildFreeVideoButton(engine::Transform* parent, Vector2 centre) {
    // The holder stays active, so that a hidden button is still looked after.
    engine::GameObject* holder = engine::GameObject::Create<engine::RectTransform>("FreeVideo", parent);
    auto* rect = static_cast<engine::RectTransform*>(holder->transform());
    rect->SetAnchoredPosition(centre);
    rect->SetSizeDelta(kGlow);
    auto* ads = holder->AddComponent<GameUI::UIFreeVideoAds>();
    engine::Image* glow = AddPicture(holder->transform(), "Glow", "Sprites/UI/star_big", {0.0f, 0.0f}, kGlow);
    glow->SetColor(engine::Color{1.0f, 0.95f, 0.6f, 0.6f});
    // The spin sits on the glow alone, so the button in front of it stays upright.
    ads->m_spinAnim = glow->gameObject()->AddComponent<GameUI::SpinAnim>();
    // The empty label leaves out the standard centred text, making room for the coin with a
    // smaller caption below it. Neither takes raycasts, so taps on them reach the button.
    engine::Button* button = AddPlainButton(holder->transform(), "Button", "Sprites/UI/button_round_orange",
                                            "", {0.0f, 0.0f}, kVideoButton);
    AddPicture(button->transform(), "Coin", "Sprites/UI/coin", {0.0f, 14.0f}, {80.0f, 80.0f});
    AddLabel(button->transform(), "Label", "Free", 30, {0.0f, -44.0f}, {140.0f, 40.0f},
             engine::Color::white())
        ->SetFontStyle(engine::Text::FontStyle::Bold);
    ads->m_freeVideoButton = button;
    return ads;
}

}  // namespace KelvoGame::Bubble::Popups
