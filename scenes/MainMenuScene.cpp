/*
 * Builds the main menu: a background sprite in the world, and over it a canvas with the buttons,
 * the version label and the fold-out menu button. Small helpers place each piece by its centre and
 * size in design pixels. The order of creation matters, because later siblings are drawn over
 * earlier ones and get taps first. The root and the menu button are each kept inactive while their
 * components are wired, then switched on. The content object stays off and is handed to MenuScene.
 */
#include "scenes/MainMenuScene.h"

#include <string>

#include "app/CurrentBundleVersion.h"
#include "app/MenuScene.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/popups/FreeCoinsVideo.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/menu/MenuButton.h"
#include "ui/menu/MenuButtonController.h"
#include "ui/menu/MenuButtonOverlay.h"
#include "ui/menu/MenuButtonSubItem.h"

namespace KelvoGame::Bubble {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr int kBackgroundSortingOrder = -100;
// The menu camera sees the 720 x 1280 design screen at 100 pixels a unit.
constexpr float kCameraSize = 6.4f;
constexpr Vector2 kPlaySize{380.0f, 150.0f};
constexpr Vector2 kSmallSize{220.0f, 100.0f};
constexpr Vector2 kRoundSize{120.0f, 120.0f};
// The menu button stands in the bottom-left corner; its items come out above it, one over another.
constexpr Vector2 kMenuButtonAt{-265.0f, -545.0f};
constexpr Vector2 kFreeVideoAt{-265.0f, 545.0f};  // across the top from the icon advert
// Items are 120 high, so a step of 140 leaves a gap of 20 between them.
constexpr float kSubItemStep = 140.0f;
constexpr float kSubItemShowDelay = 0.06f;  // each item leaves a little after the one below it
// The alpha is 0, so the overlay leaves the picture unchanged; its image is there to give the
// overlay's button an area to be tapped.
constexpr engine::Color kOverlayColor{0.0f, 0.0f, 0.0f, 0.0f};

// The cast is unchecked, so pass only objects created with a RectTransform.
engine::RectTransform* Rect(GameObject* object) {
    return static_cast<engine::RectTransform*>(object->transform());
}

// The centre is measured from the middle of the parent. On a 720 x 1280 screen the menu button at
// (-265, -545) has its centre 95 pixels from the left and bottom edges, which leaves a margin of
// 35 around its 120-pixel face.
GameObject* Placed(engine::Transform* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* object = GameObject::Create<engine::RectTransform>(name, parent);
    Rect(object)->SetSizeDelta(size);
    Rect(object)->SetAnchoredPosition(centre);
    return object;
}

// A round face with an icon.
engine::Button* AddRoundButton(engine::Transform* parent, const std::string& name, const char* color,
                               const char* icon, Vector2 centre) {
    // The label is empty because the icon takes its place, at 0.6 of the face: 72 pixels on 120.
    engine::Button* button = Popups::AddPlainButton(
        parent, name, std::string("Sprites/UI/button_round_") + color, "", centre, kRoundSize);
    Popups::AddPicture(button->transform(), "Icon", std::string("Sprites/UI/Icons/") + icon, {0.0f, 0.0f},
                       kRoundSize * 0.6f);
    return button;
}

// A sub-item of the menu button, `step` places above it; its content is the first child.
GameObject* AddSubItem(engine::Transform* menuButton, const std::string& name, int step) {
    // Steps count from 1, as step 0 would lie on the menu button itself and get a negative delay.
    // Step 1 stands 140 up and leaves at once; step 3 stands 420 up and leaves after 0.12 seconds.
    GameObject* item = Placed(menuButton, name, {0.0f, kSubItemStep * static_cast<float>(step)}, kRoundSize);
    item->AddComponent<engine::CanvasGroup>();
    Placed(item->transform(), "Content", {0.0f, 0.0f}, kRoundSize);
    item->AddComponent<Menu::MenuButtonSubItem>()->m_showDelay =
        kSubItemShowDelay * static_cast<float>(step - 1);
    // Content is returned, not the item, so callers fill the inner object. Nothing may be added to
    // the item before Content, or child 0 would be something else.
    return item->transform()->GetChild(0)->gameObject();
}

// A switch: green while the sound is heard, grey while it is muted; the icon stays on top.
engine::Toggle* AddSwitch(engine::Transform* content, const char* icon) {
    engine::Image* off =
        Popups::AddPicture(content, "Off", "Sprites/UI/button_round_grey", {0.0f, 0.0f}, kRoundSize);
    // The grey face takes the taps in both states, since the green one is shown only while the
    // switch is on.
    off->SetRaycastTarget(true);
    // Created after the grey face so that it covers it; switching off uncovers the grey again.
    engine::Image* on =
        Popups::AddPicture(content, "On", "Sprites/UI/button_round_green", {0.0f, 0.0f}, kRoundSize);
    Popups::AddPicture(content, "Icon", std::string("Sprites/UI/Icons/") + icon, {0.0f, 0.0f},
                       kRoundSize * 0.6f);
    auto* toggle = content->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(off);
    toggle->SetGraphic(on);
    toggle->SetToggleTransition(engine::Toggle::ToggleTransition::None);
    return toggle;
}

void BuildMenuButton(engine::Transform* content) {
    // The overlay comes before the menu button, so the button and its items lie over it and still
    // get their taps, while a tap beside them lands on the overlay.
    GameObject* overlay = Popups::AddFullScreen(content, "MenuOverlay");
    auto* dim = overlay->AddComponent<engine::Image>();
    dim->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/white"));
    dim->SetColor(kOverlayColor);
    overlay->AddComponent<engine::Button>()->SetTransition(engine::Selectable::Transition::None);
    auto* overlayItem = overlay->AddComponent<Menu::MenuButtonOverlay>();

    GameObject* root = Placed(content, "MenuButton", kMenuButtonAt, kRoundSize);
    root->SetActive(false);  // it wakes with its parts set
    auto* controller = root->AddComponent<Menu::MenuButtonController>();
    controller->m_soundToggle = AddSwitch(AddSubItem(root->transform(), "Sound", 1)->transform(), "sound");
    controller->m_musicToggle = AddSwitch(AddSubItem(root->transform(), "Music", 2)->transform(), "music");
    GameObject* back = AddSubItem(root->transform(), "Back", 3);
    controller->m_backButton =
        AddRoundButton(back->transform(), "BackButton", "orange", "home", {0.0f, 0.0f});
    // Created after the three items, so it is drawn over them wherever they overlap.
    engine::Button* main = AddRoundButton(root->transform(), "Main", "purple", "menu", {0.0f, 0.0f});
    auto* menu = root->AddComponent<Menu::MenuButton>();
    menu->m_mainTr = main->transform();
    menu->m_overlay = overlayItem;
    root->SetActive(true);
}

}  // namespace

void BuildMainMenuScene(engine::Scene&) {
    GameObject* root = GameObject::Create("MainMenuScene");
    // No camera is made here: the menu borrows the current main camera and changes its view size.
    // If there is none, the size is left alone and _mainCamera is set to null.
    engine::Camera* camera = engine::Camera::main();
    if (camera) camera->SetOrthographicSize(kCameraSize);
    GameObject* background = GameObject::Create("Background", root->transform());
    auto* picture = background->AddComponent<engine::SpriteRenderer>();
    picture->sortingOrder = kBackgroundSortingOrder;

    GameObject* canvas =
        Popups::BuildPopupCanvas("MenuCanvas", root->transform(), Popups::kScreenSortingOrder);
    GameObject* content = Popups::AddFullScreen(canvas->transform(), "Content");
    // This flag is the content's own, so waking the root below does not show it; MenuScene gets
    // the object through _uiContentGO.
    content->SetActive(false);
    engine::Button* play = Popups::AddPlainButton(content->transform(), "Play", "Sprites/UI/button_green",
                                                  "Play", {0.0f, -180.0f}, kPlaySize);
    engine::Button* rate = Popups::AddPlainButton(content->transform(), "Rate", "Sprites/UI/button_blue",
                                                  "Rate", {-130.0f, -360.0f}, kSmallSize);
    engine::Button* top =
        Popups::AddPlainButton(content->transform(), "Leaderboard", "Sprites/UI/button_purple", "Top",
                               {130.0f, -360.0f}, kSmallSize);
    engine::Button* dev = AddRoundButton(content->transform(), "DevIcon", "orange", "shop", {265.0f, 545.0f});
    engine::Text* version =
        Popups::AddLabel(content->transform(), "Version", "v" + std::string(CurrentBundleVersion::version),
                         26, {250.0f, -600.0f}, {200.0f, 40.0f}, engine::Color::white());
    // Follows the buttons above so that its full-screen overlay lies over them. The free-video
    // button is added later and so lies over the overlay.
    BuildMenuButton(content->transform());
    Popups::BuildFreeVideoButton(content->transform(), kFreeVideoAt);

    root->SetActive(false);  // the menu wakes with its fields set
    auto* menu = root->AddComponent<MenuScene>();
    menu->_mainCamera = camera;
    menu->_uiContentGO = content;
    menu->backgroundSprite = picture;
    menu->m_devButton = dev;
    menu->m_version = version;
    // The handlers are bound to the menu component, so they can be subscribed only once it exists.
    play->onClick().Subscribe(menu, &MenuScene::OnPlayBtnClicked);
    rate->onClick().Subscribe(menu, &MenuScene::OnRateClicked);
    top->onClick().Subscribe(menu, &MenuScene::OnLeaderboardClicked);
    root->SetActive(true);
}

}  // namespace KelvoGame::Bubble
