/*
 * Builds the win, lose and relive-offer popups as trees of UI objects under one canvas. Each
 * builder makes a frame, puts the popup's component on the frame's root, then creates the widgets
 * and stores pointers to them in that component, so later changes go through those members and not
 * through object names. Win and lose each hold two looks on the same spot, made by one template
 * per outcome whose `native` flag sets both the layout and which look starts active. Clicks are
 * subscribed to the panel or popup object that owns the button, so that object must exist before
 * its buttons are wired.
 */
#include "scenes/popups/ResultPopups.h"

#include <string>

#include "app/sdk/AdContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/UINormalProgressBar.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/gameui/UIFreeVideoPopup.h"
#include "ui/gameui/UILoseNativeAdsPanel.h"
#include "ui/gameui/UILoseNoneNativeAdsPanel.h"
#include "ui/gameui/UILosePopup.h"
#include "ui/gameui/UIWinNativeAdsPanel.h"
#include "ui/gameui/UIWinNoneNativeAdsPanel.h"
#include "ui/gameui/UIWinPopup.h"
#include "ui/gameui/UIWinStarAnimation.h"
#include "ui/gameui/UIWinStarInfo.h"

namespace KelvoGame::Bubble::Popups {

namespace {

using engine::Vector2;
using Name = UI::UIPopupNameType;

constexpr Vector2 kResultPanel{600.0f, 760.0f};
constexpr Vector2 kReliveOfferPanel{560.0f, 620.0f};
constexpr Vector2 kWideButton{300.0f, 110.0f};
constexpr Vector2 kHalfButton{230.0f, 100.0f};
constexpr Vector2 kStarSize{150.0f, 150.0f};
// Centre to centre: stars 150 wide leave a gap of 15 before the outer ones are tilted.
constexpr float kStarSpacing = 165.0f;
constexpr float kSideStarDrop = 30.0f;  // the outer stars sit lower and lean out
constexpr float kSideStarTilt = 15.0f;  // degrees
constexpr Vector2 kValueBox{300.0f, 60.0f};
constexpr Vector2 kCoinIcon{60.0f, 60.0f};
constexpr Vector2 kAdBox{540.0f, 300.0f};
constexpr int kValueSize = 40;
constexpr int kCaptionSize = 28;
const engine::Color kGold{1.0f, 0.85f, 0.2f, 1.0f};

// Makes an object with no graphic, used to hold and place others. The cast relies on Create having
// been given RectTransform as the transform type.
engine::RectTransform* Group(engine::Transform* parent, const std::string& name, Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetSizeDelta(size);
    return rect;
}

// Three empty slots in an arc, each with its gold star (hidden until it flies in) and a sparkle.
GameUI::UIWinStarAnimation* AddStars(engine::Transform* panel, float y) {
    // The row is 3 * 165 = 495 wide and 150 high; the stars are placed from its centre.
    engine::RectTransform* row = Group(panel, "Stars", {3.0f * kStarSpacing, kStarSize.y});
    row->SetAnchoredPosition({0.0f, y});
    auto* stars = row->gameObject()->AddComponent<GameUI::UIWinStarAnimation>();
    // Indexed by star in the loop below, so it needs an entry for each of the three stars.
    const Audio::SfxSoundType sounds[] = {Audio::SfxSoundType::Sfx_Get_Star,
                                          Audio::SfxSoundType::Sfx_Get_Star_01,
                                          Audio::SfxSoundType::Sfx_Get_Star_02};
    for (int i = 0; i < 3; ++i) {
        // -1, 0 and 1 for the left, middle and right star. It drives the x position, the drop and
        // the tilt: the left star lands at (-165, -30) turned by +15 degrees, the right one at
        // (165, -30) turned by -15.
        const float side = static_cast<float>(i - 1);
        engine::Image* slot =
            AddPicture(row, "Star" + std::to_string(i + 1), "Sprites/UI/star_off",
                       {side * kStarSpacing, side == 0.0f ? 0.0f : -kSideStarDrop}, kStarSize);
        slot->transform()->SetLocalEulerAngles({0.0f, 0.0f, -side * kSideStarTilt});
        auto* info = slot->gameObject()->AddComponent<GameUI::UIWinStarInfo>();
        info->m_starImage = slot;
        // A child of the slot, so it takes over the slot's position and tilt and covers the empty
        // star exactly.
        info->m_goldStarImage =
            AddPicture(slot->transform(), "Gold", "Sprites/UI/star_on", {0.0f, 0.0f}, kStarSize);
        info->m_goldStarImage->gameObject()->SetActive(false);
        // 1.4 times the star size, 210 across, so that it reaches out past the star on every side.
        engine::Image* sparkle =
            AddPicture(slot->transform(), "Sparkle", "Sprites/UI/star_big", {0.0f, 0.0f}, kStarSize * 1.4f);
        sparkle->SetColor(engine::Color{1.0f, 1.0f, 0.8f, 0.35f});
        // It was created after the gold star and would otherwise lie over it; as first sibling it
        // stays behind.
        sparkle->transform()->SetAsFirstSibling();
        sparkle->gameObject()->SetActive(false);
        info->m_particle = sparkle->gameObject();
        info->m_sfxSound = sounds[i];
        // Appended from left to right, so the index in m_starInfo matches the star's place in the
        // row and its sound.
        stars->m_starInfo.emplace_back(info);
    }
    return stars;
}

// A caption over a value, "Score" over "1200".
engine::Text* AddValue(engine::Transform* panel, const std::string& name, const std::string& caption,
                       Vector2 at) {
    // The caption sits 38 above the centre of the value. Its pointer is dropped because only the
    // number is meant to be changed later; the function returns the number's text.
    AddLabel(panel, name + "Caption", caption, kCaptionSize, at + Vector2{0.0f, 38.0f}, kValueBox);
    return AddLabel(panel, name, "0", kValueSize, at, kValueBox);
}

// Lays out icon and number as one pair around `at`: the icon covers x from -100 to -40 and the
// number's box from -50 to 90, so `at` is close to the middle of the pair.
engine::Text* AddCoinValue(engine::Transform* panel, Vector2 at) {
    AddPicture(panel, "CoinIcon", "Sprites/UI/coin", at + Vector2{-70.0f, 0.0f}, kCoinIcon);
    engine::Text* coins =
        AddLabel(panel, "Coins", "0", kValueSize, at + Vector2{20.0f, 0.0f}, {140.0f, 60.0f});
    coins->SetColor(kGold);
    return coins;
}

// The inset picture is both the visible backing and the object that carries the AdContainer, so
// the advert's area has the size and place of this box.
void AddAdContainer(engine::Transform* panel, float y) {
    engine::Image* box = AddPicture(panel, "NativeAd", "Sprites/UI/panel_inset", {0.0f, y}, kAdBox);
    // The sprite has to stretch over the full 540 by 300 box instead of keeping its own
    // proportions.
    box->SetPreserveAspect(false);
    box->gameObject()->AddComponent<SdkSupportNS::AdContainer>();
}

// Both looks share the panel's place; the native one is shown only for a showing with an advert.
engine::RectTransform* AddLook(engine::Transform* panel, const std::string& name, bool shown) {
    // Full panel size with no offset, so child positions read as if they were placed on the panel
    // itself.
    engine::RectTransform* look = Group(panel, name, kResultPanel);
    look->gameObject()->SetActive(shown);
    return look;
}

// One template serves both win panels, so each must offer the members used here under the same
// names, OnButtonNextClick included. The plain look stacks score and coins at y 20 and -120; the
// native look puts them side by side at x -130 and 130 to make room for the advert.
template <typename Panel>
Panel* BuildWinLook(engine::Transform* panel, const std::string& name, bool native) {
    // `shown` is the opposite of `native`: the plain look starts active and the native one
    // inactive.
    engine::RectTransform* look = AddLook(panel, name, !native);
    auto* content = look->gameObject()->AddComponent<Panel>();
    content->m_levelNameText = AddLabel(look, "Level", "", 44, {0.0f, 300.0f}, {420.0f, 60.0f});
    content->m_starAnimation = AddStars(look, native ? 190.0f : 170.0f);
    content->m_scoreText =
        AddValue(look, "Score", "Score", {native ? -130.0f : 0.0f, native ? 60.0f : 20.0f});
    content->m_coinRewardText = AddCoinValue(look, {native ? 130.0f : 0.0f, native ? 60.0f : -120.0f});
    // Centred at -140 and 300 high, the box reaches up to y 10, which keeps it below the score and
    // coin boxes ending at y 30.
    if (native) AddAdContainer(look, -140.0f);
    content->m_buttonNext =
        AddPlainButton(look, "Next", "Sprites/UI/button_green", "Next", {0.0f, -320.0f}, kWideButton);
    content->m_buttonNext->onClick().Subscribe(content, &Panel::OnButtonNextClick);
    return content;
}

void BuildWin(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, Name::Win, kResultPanel, "Level complete!", false);
    auto* win = f.root->AddComponent<GameUI::UIWinPopup>();
    win->m_winNoneNativeAdsPanel = BuildWinLook<GameUI::UIWinNoneNativeAdsPanel>(f.panel, "Plain", false);
    // Only the plain look has a best score, so it is added here and not in the shared template. In
    // the native look the advert takes up this height.
    auto* plainBest = AddValue(win->m_winNoneNativeAdsPanel->transform(), "Best", "Best", {0.0f, -220.0f});
    win->m_winNoneNativeAdsPanel->m_bestScoreText = plainBest;
    win->m_winNativeAdsPanel = BuildWinLook<GameUI::UIWinNativeAdsPanel>(f.panel, "Native", true);
}

// Follows the same pattern as BuildWinLook, with two buttons at the bottom. In the native look the
// advert spans y -240 to 60, which leaves 30 to the values above it and 30 to the buttons below.
template <typename Panel>
Panel* BuildLoseLook(engine::Transform* panel, const std::string& name, bool native) {
    engine::RectTransform* look = AddLook(panel, name, !native);
    auto* content = look->gameObject()->AddComponent<Panel>();
    content->m_levelNameText = AddLabel(look, "Level", "", 44, {0.0f, 300.0f}, {420.0f, 60.0f});
    AddLabel(look, "Out", "Out of bubbles!", 36, {0.0f, 220.0f}, {460.0f, 60.0f});
    content->m_scoreText =
        AddValue(look, "Score", "Score", {native ? -130.0f : 0.0f, native ? 120.0f : 90.0f});
    content->m_coinRewardText = AddCoinValue(look, {native ? 130.0f : 0.0f, native ? 120.0f : -50.0f});
    if (native) AddAdContainer(look, -90.0f);
    // Two half-width buttons at x -130 and 130, each 230 wide, leave a gap of 30 between them.
    content->m_buttonRetry =
        AddPlainButton(look, "Retry", "Sprites/UI/button_green", "Retry", {-130.0f, -320.0f}, kHalfButton);
    content->m_buttonRetry->onClick().Subscribe(content, &Panel::OnButtonRetryClick);
    content->m_buttonMenu =
        AddPlainButton(look, "Menu", "Sprites/UI/button_blue", "Map", {130.0f, -320.0f}, kHalfButton);
    // The menu handler is a member of UILosePanel, not of the concrete panel, so the pointer is
    // cast to give Subscribe an object and a method of the same class.
    content->m_buttonMenu->onClick().Subscribe(static_cast<GameUI::UILosePanel*>(content),
                                               &GameUI::UILosePanel::OnMenuButtonClicked);
    return content;
}

void BuildLose(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, Name::Lose, kResultPanel, "Level failed", false);
    auto* lose = f.root->AddComponent<GameUI::UILosePopup>();
    lose->m_loseNoneNativeAdsPanel = BuildLoseLook<GameUI::UILoseNoneNativeAdsPanel>(f.panel, "Plain", false);
    // Set after the template has run, for the plain look only, as in BuildWin.
    lose->m_loseNoneNativeAdsPanel->m_bestScoreText =
        AddValue(lose->m_loseNoneNativeAdsPanel->transform(), "Best", "Best", {0.0f, -180.0f});
    lose->m_loseNativeAdsPanel = BuildLoseLook<GameUI::UILoseNativeAdsPanel>(f.panel, "Native", true);
}

void BuildReliveOffer(engine::Transform* canvas) {
    PopupFrame f =
        BuildPopupFrame(canvas, Name::FreeVideoSupplement, kReliveOfferPanel, "Keep going?", false);
    auto* offer = f.root->AddComponent<GameUI::UIFreeVideoPopup>();
    AddLabel(f.panel, "Text", "5 more bubbles to finish the level!", 32, {0.0f, 150.0f}, {460.0f, 110.0f});
    engine::Image* trough =
        AddPicture(f.panel, "Countdown", "Sprites/UI/bar_trough", {0.0f, 40.0f}, {440.0f, 44.0f});
    trough->SetPreserveAspect(false);
    // The fill is 12 smaller than the trough in both directions, which leaves a rim of 6 all
    // round.
    engine::Image* fill =
        AddPicture(trough->transform(), "Fill", "Sprites/UI/bar_fill", {0.0f, 0.0f}, {428.0f, 32.0f});
    fill->SetPreserveAspect(false);
    // A filled image shows part of its sprite according to a fill amount, so the bar can shrink
    // without its rectangle being resized.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    auto* bar = trough->gameObject()->AddComponent<GameUI::UINormalProgressBar>();
    // Despite the member's name, this is the moving fill; the trough only carries the component.
    bar->_backgroundImage = fill;
    offer->m_processBar = bar;
    offer->m_buttonFree = AddPlainButton(f.panel, "Video", "Sprites/UI/button_orange", "Watch video",
                                         {0.0f, -90.0f}, kWideButton);
    offer->m_buttonFree->onClick().Subscribe(offer, &GameUI::UIFreeVideoPopup::OnButtonFreeClick);
    // The caption is empty because the coin picture and the price, added below as children, take
    // its place and move with the button.
    offer->m_buttonCoin =
        AddPlainButton(f.panel, "Coins", "Sprites/UI/button_green", "", {0.0f, -215.0f}, kWideButton);
    offer->m_buttonCoin->onClick().Subscribe(offer, &GameUI::UIFreeVideoPopup::OnButtonCoinClick);
    AddPicture(offer->m_buttonCoin->transform(), "Coin", "Sprites/UI/coin", {-70.0f, 4.0f}, kCoinIcon);
    offer->m_coinText = AddLabel(offer->m_buttonCoin->transform(), "Price", "0", kValueSize, {30.0f, 4.0f},
                                 {140.0f, 80.0f}, engine::Color::white());
    AddCloseButton(f.panel);
}

}  // namespace

// The three builders share nothing but the canvas, so none depends on what another has made.
void BuildResultPopups(engine::Transform* canvas) {
    BuildWin(canvas);
    BuildReliveOffer(canvas);
    BuildLose(canvas);
}

}  // namespace KelvoGame::Bubble::Popups
