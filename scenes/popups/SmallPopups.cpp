/*
 * Builds six small popups by one recipe: make a frame for the popup type, add the popup's
 * component to its root, then create pictures, labels and buttons and store the ones the component
 * works with in its members. Widgets whose pointers are not stored, such as the fixed texts and
 * the star rows, stay as they are built here. Of the stored buttons, only the one in BuildRate
 * gets a click handler here; the others are handed over as bare pointers.
 */
#include "scenes/popups/SmallPopups.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UIBuyBoosterPopup.h"
#include "ui/gameui/UIFacebookLoginPopup.h"
#include "ui/gameui/UIRatePopup.h"
#include "ui/gameui/UIRateSupplementPopup.h"
#include "ui/gameui/UITaskHintPopup.h"
#include "ui/gameui/UIUnlockItemPopup.h"
#include "ui/inout/UIButton.h"

namespace KelvoGame::Bubble::Popups {

namespace {

using engine::Vector2;
using Name = UI::UIPopupNameType;

constexpr int kTextSize = 32;
constexpr Vector2 kWideButton{300.0f, 110.0f};
constexpr Vector2 kItemPicture{200.0f, 200.0f};
constexpr Vector2 kTextBox{460.0f, 120.0f};
// Used with a spacing of 88 in AddStarRow, which leaves 12 between neighbours.
constexpr Vector2 kStar{76.0f, 76.0f};

// The column is stacked without overlap: picture from y 220 to 20, description from 10 to -110,
// button from -150 to -260, all inside a panel that reaches 320 either way.
void BuildBuyBooster(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, Name::BuyBooster, {560.0f, 640.0f}, "Booster");
    auto* buy = f.root->AddComponent<GameUI::UIBuyBoosterPopup>();
    buy->m_image = AddPicture(f.panel, "Item", "Sprites/Items/BombBubble", {0.0f, 120.0f}, kItemPicture);
    buy->m_descText = AddLabel(f.panel, "Desc", "", kTextSize, {0.0f, -50.0f}, kTextBox);
    // Made without a caption, since the coin and price below are its face. Both are children of
    // the button, so they follow it if it moves or is hidden.
    buy->m_buyButton = AddButton(f.panel, "Buy", "green", "", {0.0f, -205.0f}, kWideButton);
    AddPicture(buy->m_buyButton->transform(), "Coin", "Sprites/UI/coin", {-80.0f, 4.0f}, {64.0f, 64.0f});
    buy->m_coinText = AddLabel(buy->m_buyButton->transform(), "Price", "0", 40, {30.0f, 4.0f},
                               {160.0f, 80.0f}, engine::Color::white());
    AddCloseButton(f.panel);
}

// Five gold stars in a row: what the prompt asks for.
void AddStarRow(engine::Transform* panel, float y) {
    // Subtracting 2 centres the five: x runs -176, -88, 0, 88, 176, for a total width of 428 with
    // the stars' own size. The count and the 2.0 belong together; six stars would need 2.5.
    for (int i = 0; i < 5; ++i)
        AddPicture(panel, "Star", "Sprites/UI/star_on", {(static_cast<float>(i) - 2.0f) * 88.0f, y}, kStar);
}

// The frame is registered under HaveFun, not under a name with "Rate" in it, so that is the type
// that leads to this popup.
void BuildRate(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, Name::HaveFun, {560.0f, 560.0f}, "Having fun?");
    auto* rate = f.root->AddComponent<GameUI::UIRatePopup>();
    AddLabel(f.panel, "Text", "Tell us with a few stars!", kTextSize, {0.0f, 110.0f}, kTextBox);
    AddStarRow(f.panel, 10.0f);
    rate->m_buttonFree =
        AddPlainButton(f.panel, "Rate", "Sprites/UI/button_green", "Rate", {0.0f, -170.0f}, kWideButton);
    rate->m_buttonFree->onClick().Subscribe(rate, &GameUI::UIRatePopup::OnButtonFreeClick);
    AddCloseButton(f.panel);
}

// Shares its layout with BuildRate but has its own popup type, component and button colour. Unlike
// there, m_buttonFree is stored without a handler being subscribed.
void BuildRateSupplement(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, Name::RateSupplement, {560.0f, 560.0f}, "Enjoying it?");
    auto* rate = f.root->AddComponent<GameUI::UIRateSupplementPopup>();
    AddLabel(f.panel, "Text", "A rating helps us make more levels.", kTextSize, {0.0f, 110.0f}, kTextBox);
    AddStarRow(f.panel, 10.0f);
    rate->m_buttonFree =
        AddPlainButton(f.panel, "Rate", "Sprites/UI/button_orange", "Rate", {0.0f, -170.0f}, kWideButton);
    AddCloseButton(f.panel);
}

// Adds no close button, so Continue is the only button this builder puts on the panel.
void BuildUnlockItem(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, Name::UnlockItem, {560.0f, 640.0f}, "Unlocked!", false);
    auto* unlock = f.root->AddComponent<GameUI::UIUnlockItemPopup>();
    // The frame's own title is passed on, so the component can replace "Unlocked!" without a
    // second label.
    unlock->m_titleText = f.title;
    unlock->m_itemImage =
        AddPicture(f.panel, "Item", "Sprites/Items/BombBubble", {0.0f, 120.0f}, kItemPicture);
    unlock->m_descText = AddLabel(f.panel, "Desc", "", kTextSize, {0.0f, -50.0f}, kTextBox);
    unlock->m_continueButton =
        AddButton(f.panel, "Continue", "green", "Continue", {0.0f, -205.0f}, kWideButton);
}

// Both labels are fixed and their pointers are dropped; the cover's button is the one thing the
// component receives.
void BuildTaskHint(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, Name::TaskHint, {560.0f, 420.0f}, "Your task", false);
    auto* hint = f.root->AddComponent<GameUI::UITaskHintPopup>();
    AddLabel(f.panel, "Task", "Reach the level's goal before your bubbles run out.", kTextSize, {0.0f, 20.0f},
             kTextBox);
    AddLabel(f.panel, "Tap", "Tap to play", 28, {0.0f, -130.0f}, {300.0f, 50.0f},
             engine::Color{0.6f, 0.4f, 0.2f, 1.0f});
    // An invisible cover over the whole popup takes the tap wherever it falls.
    engine::GameObject* cover =
        engine::GameObject::Create<engine::RectTransform>("Cover", f.root->transform());
    auto* rect = static_cast<engine::RectTransform*>(cover->transform());
    // Anchors at opposite corners with a zero size delta make the cover exactly as large as its
    // parent, whatever size that has.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    // At alpha 0 nothing is seen, yet the image must stay: it is the graphic that gives touches
    // something to hit.
    cover->AddComponent<engine::Image>()->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    auto* button = cover->AddComponent<engine::Button>();
    // A press should not tint or swap the cover, which has to remain invisible.
    button->SetTransition(engine::Selectable::Transition::None);
    hint->m_buttonBg = button;
}

void BuildFacebookLogin(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, Name::FacebookLogin, {560.0f, 520.0f}, "Connect", false);
    auto* login = f.root->AddComponent<GameUI::UIFacebookLoginPopup>();
    AddLabel(f.panel, "Text", "Log in to keep your progress on every device.", kTextSize, {0.0f, 80.0f},
             kTextBox);
    // The two buttons sit 125 apart and are 110 high, which leaves 15 between them.
    login->m_buttonLogin = AddButton(f.panel, "Login", "blue", "Log in", {0.0f, -60.0f}, kWideButton);
    login->m_buttonCancel = AddButton(f.panel, "Cancel", "grey", "Later", {0.0f, -185.0f}, kWideButton);
}

}  // namespace

// Each call stands alone, so a further popup needs only its own builder and a line here.
void BuildSmallPopups(engine::Transform* canvas) {
    BuildBuyBooster(canvas);
    BuildRate(canvas);
    BuildRateSupplement(canvas);
    BuildUnlockItem(canvas);
    BuildTaskHint(canvas);
    BuildFacebookLogin(canvas);
}

}  // namespace KelvoGame::Bubble::Popups
