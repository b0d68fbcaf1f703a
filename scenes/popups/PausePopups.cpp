/*
 * Builds the pause popup and the confirmation for leaving, each on a frame of its own. The pause
 * popup holds two complete looks over the same panel, one with room for an advert and one without,
 * and its content component gets both. Buttons that lead to a decision are handed to the content
 * components, which act on their clicks; only the corner button of the pause popup closes by
 * itself.
 */
#include "scenes/popups/PausePopups.h"

#include <string>

#include "app/sdk/AdContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UIPauseNativeAdsPopup.h"
#include "ui/gameui/UIPauseNoneNativeAdsPopup.h"
#include "ui/gameui/UIPausedPopup.h"
#include "ui/gameui/UIQuitPlayPopup.h"
#include "ui/inout/UIButton.h"

namespace KelvoGame::Bubble::Popups {

namespace {

using engine::GameObject;
using engine::Vector2;
using Name = UI::UIPopupNameType;

constexpr int kTextSize = 32;
constexpr int kNumberSize = 44;
constexpr Vector2 kWideButton{300.0f, 110.0f};
constexpr Vector2 kHalfButton{220.0f, 100.0f};
constexpr Vector2 kLine{440.0f, 56.0f};
// The advert's room in the advert looks, over the buttons.
constexpr Vector2 kAdRoom{460.0f, 250.0f};
constexpr engine::Color kAdRoomShade{0.0f, 0.0f, 0.0f, 0.12f};

// A look of a popup: an object over the whole panel.
GameObject* AddLook(engine::RectTransform* panel, const std::string& name) {
    return AddFullScreen(panel, name);
}

void AddAdRoom(engine::Transform* look, Vector2 centre) {
    engine::Image* room = AddPicture(look, "AdContainer", "Sprites/UI/white", centre, kAdRoom);
    room->SetPreserveAspect(false);
    // The plate is only a faint shade, there to mark the room while nothing covers it.
    room->SetColor(kAdRoomShade);
    room->gameObject()->AddComponent<SdkSupportNS::AdContainer>();
}

// One body serves both looks, though they are different types: `Panel` only has to offer
// m_levelNameText, m_buttonRetry and m_UIButton.
template <typename Panel>
Panel* BuildPauseLook(engine::RectTransform* panel, const std::string& name, bool withAd) {
    GameObject* look = AddLook(panel, name);
    auto* content = look->AddComponent<Panel>();
    content->m_levelNameText =
        AddLabel(look->transform(), "Level", "", kNumberSize, {0.0f, withAd ? 210.0f : 120.0f}, kLine);
    // With the advert the column is packed tight in the 640 high panel: the advert ends at 30 -
    // 125 = -95, just where Replay begins, and Quit ends at -265 - 55 = -320, the panel's lower
    // edge. Anything taller needs a higher panel.
    if (withAd) AddAdRoom(look->transform(), {0.0f, 30.0f});
    content->m_buttonRetry = AddButton(look->transform(), "Replay", "green", "Replay",
                                       {0.0f, withAd ? -150.0f : -20.0f}, kWideButton);
    content->m_UIButton =
        AddButton(look->transform(), "Quit", "red", "Quit", {0.0f, withAd ? -265.0f : -150.0f}, kWideButton);
    return content;
}

void BuildPause(engine::Transform* canvas) {
    // The last argument keeps the backdrop from closing the popup, so a stray tap doesn't resume
    // the game.
    PopupFrame f = BuildPopupFrame(canvas, Name::Paused, {560.0f, 640.0f}, "Paused", false);
    auto* pause = f.root->AddComponent<GameUI::UIPausedPopup>();
    pause->m_pauseNativeAdsPanel = BuildPauseLook<GameUI::UIPauseNativeAdsPopup>(f.panel, "NativeLook", true);
    pause->m_pauseNoneNativeAdsPanel =
        BuildPauseLook<GameUI::UIPauseNoneNativeAdsPopup>(f.panel, "PlainLook", false);
    // The close button plays on.
    AddCloseButton(f.panel);
}

void BuildQuit(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, Name::QuitPlay, {560.0f, 440.0f}, "Leave?", false);
    auto* quit = f.root->AddComponent<GameUI::UIQuitPlayPopup>();
    AddLabel(f.panel, "Text", "Leaving counts as a lost level.", kTextSize, {0.0f, 60.0f}, {460.0f, 120.0f});
    // Both buttons only raise their clicks, leaving the closing to the content component. At 220
    // wide and 120 either side of the middle, they stand 20 units apart.
    quit->m_okButton = AddButton(f.panel, "Leave", "red", "Leave", {-120.0f, -110.0f}, kHalfButton);
    quit->m_cancelButton = AddButton(f.panel, "Stay", "green", "Play on", {120.0f, -110.0f}, kHalfButton);
}

}  // namespace

void BuildPausePopups(engine::Transform* canvas) {
    BuildPause(canvas);
    BuildQuit(canvas);
}

}  // namespace KelvoGame::Bubble::Popups
