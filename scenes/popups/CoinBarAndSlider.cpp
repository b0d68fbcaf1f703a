/*
 * Builds two pieces of screen furniture in code: the coin bar and the side panel with its tabs.
 * Both start from boxes pinned to a screen edge, get their pictures and labels from the shared
 * popup helpers, and end with a controller component whose fields point at the parts just made.
 * The controllers do the moving and switching later; here the parts are only placed and wired.
 * Creation order matters, because a later sibling is drawn over an earlier one.
 */
#include "scenes/popups/CoinBarAndSlider.h"

#include <memory>
#include <string>

#include "engine/render/ImageResources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/gameui/AudioBtn.h"
#include "ui/gameui/UISliderBarCtrl.h"
#include "ui/gameui/UITopBar.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::Popups {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using UI::InOut::UIAnimationType;
using UI::InOut::UIBaseAnimationType;

constexpr Vector2 kBarSize{320.0f, 92.0f};
constexpr float kBarMargin = 24.0f;
// The inset picture's corners stay inside 24 of its 128 pixels.
constexpr float kInsetCorner = 24.0f;
// The side panel's box, from which the tab positions and the closed position are both worked out,
// so a new width carries through to them.
constexpr Vector2 kPanelSize{420.0f, 760.0f};
constexpr Vector2 kTabSize{96.0f, 96.0f};
constexpr engine::Color kCover{0.05f, 0.03f, 0.12f, 0.45f};
constexpr engine::Color kHighlight{1.0f, 0.84f, 0.3f, 1.0f};

RectTransform* Rect(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

// Both anchors and the pivot share one point, which keeps the box at a fixed size and pins it to
// that point of the parent. `centre` is the offset of the pivot from there, so it's the middle of
// the box only when `anchor` is {0.5, 0.5}.
GameObject* Placed(engine::Transform* parent, const std::string& name, Vector2 anchor, Vector2 centre,
                   Vector2 size) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    RectTransform* rect = Rect(object);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return object;
}

// A tab at the panel's right edge: its highlight ring behind a round button with an icon.
GameUI::UISliderBarCtrl::SliderItem AddTab(engine::Transform* mover, const std::string& name,
                                           const char* icon, float y, engine::Transform* content) {
    GameUI::UISliderBarCtrl::SliderItem item;
    // The tab overlaps the panel's edge by 8 units so that no gap shows: 210 + 48 - 8 = 250 from
    // the panel's centre, which makes the tab reach from 202 to 298 while the panel ends at 210.
    const Vector2 at{kPanelSize.x / 2.0f + kTabSize.x / 2.0f - 8.0f, y};
    // Made before the button, so it lies behind it. At 1.2 times the tab's size, 115.2 against 96,
    // a rim of 9.6 units shows all round.
    engine::Image* ring =
        AddPicture(mover, name + "Highlight", "Sprites/UI/button_round_orange", at, kTabSize * 1.2f);
    ring->SetColor(kHighlight);
    item.m_selectedImage = ring;
    engine::Button* tab =
        AddPlainButton(mover, name + "Tab", "Sprites/UI/button_round_blue", "", at, kTabSize);
    AddPicture(tab->transform(), "Icon", std::string("Sprites/UI/Icons/") + icon, {0.0f, 0.0f},
               kTabSize * 0.6f);
    item.m_button = tab;
    // The tab and its page are separate branches of the tree; this item is what ties them together
    // for the slider.
    item.m_contentTr = content;
    return item;
}

// A mute switch: the sound's icon, covered by its crossed-out icon while muted.
void AddMuteSwitch(engine::Transform* parent, const std::string& name, const char* icon,
                   const char* mutedIcon, GameUI::AudioBtn::AudioType type, float y) {
    // `name` is also the text the player reads, so renaming the object changes the screen. The
    // label ends at x = 40 and the icon starts at 62.
    AddLabel(parent, name + "Label", name, 36, {-60.0f, y}, {200.0f, 60.0f});
    engine::Image* face =
        AddPicture(parent, name, std::string("Sprites/UI/Icons/") + icon, {110.0f, y}, kTabSize);
    // AddPicture takes its pictures out of raycasts, but this one is the surface of the toggle and
    // would get no taps without this.
    face->SetRaycastTarget(true);
    engine::Image* muted = AddPicture(face->transform(), "Muted",
                                      std::string("Sprites/UI/Icons/") + mutedIcon, {0.0f, 0.0f}, kTabSize);
    auto* toggle = face->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(face);
    // The toggle's graphic shows while the toggle is on, so "on" means muted here, not audible.
    toggle->SetGraphic(muted);
    // The crossed-out icon appears and goes at once, without a fade.
    toggle->SetToggleTransition(engine::Toggle::ToggleTransition::None);
    face->gameObject()->AddComponent<GameUI::AudioBtn>()->type = type;
}

}  // namespace

GameUI::UITopBar* BuildTopBar(engine::Transform* canvas) {
    // Anchored by its top-right corner, so the negative offsets move it inwards: the bar's right
    // and top edges stay 24 units inside the canvas on any screen shape.
    GameObject* bar = Placed(canvas, "TopBar", {1.0f, 1.0f}, {-kBarMargin, -kBarMargin}, kBarSize);
    auto* back = bar->AddComponent<engine::Image>();
    back->SetSprite(SlicedSprite("Sprites/UI/panel_inset", kInsetCorner));
    back->SetType(engine::Image::Type::Sliced);
    back->SetRaycastTarget(false);
    // The coin is centred at -160 + 50 = -110 and reaches from -146 to -74. The amount's box
    // begins at 30 - 100 = -70, so the two don't touch.
    AddPicture(bar->transform(), "Coin", "Sprites/UI/coin", {-kBarSize.x / 2.0f + 50.0f, 0.0f},
               {72.0f, 72.0f});
    auto* top = bar->AddComponent<GameUI::UITopBar>();
    top->m_coinText =
        AddLabel(bar->transform(), "Coins", "0", 44, {30.0f, 0.0f}, {200.0f, 70.0f}, engine::Color::white());
    top->m_coinText->SetFontStyle(engine::Text::FontStyle::Bold);
    auto* drop = bar->AddComponent<UI::InOut::UIInOutAnimation>();
    // Both directions use the same edge and time and differ only in the easing: OutBack overshoots
    // before it settles, InBack draws back a little before it leaves.
    for (UIAnimationType type : {UIAnimationType::In, UIAnimationType::Out}) {
        // Has to be a reference, so that the settings land in the component's own entry and not in
        // a copy.
        auto& move = drop->Entry(type, UIBaseAnimationType::Move);
        move.enabled = true;
        move.moveType = UI::InOut::MoveType::TopScreenEdge;
        move.easeType = type == UIAnimationType::In ? engine::Ease::OutBack : engine::Ease::InBack;
        move.time = 0.35f;
    }
    top->m_topBarAnim = drop;
    return top;
}

GameUI::UISliderBarCtrl* BuildSideSlider(engine::Transform* canvas) {
    GameObject* root = AddFullScreen(canvas, "SideSlider");
    root->AddComponent<engine::CanvasGroup>();
    auto* slider = root->AddComponent<GameUI::UISliderBarCtrl>();

    // The cover comes before the mover, so the panel and its tabs lie above the dimming and still
    // take their taps.
    GameObject* cover = AddFullScreen(root->transform(), "Cover");
    auto* dim = cover->AddComponent<engine::Image>();
    dim->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/white"));
    dim->SetColor(kCover);
    // Lets the cover take taps without any change of look when pressed. No action is attached
    // here; the slider gets the cover through m_overlayObject.
    cover->AddComponent<engine::Button>()->SetTransition(engine::Selectable::Transition::None);
    slider->m_overlayObject = cover;

    // Starts closed: with the pivot on the left edge, -420 puts the panel just outside the screen,
    // from -420 to 0. The tabs' centres then lie at -420 + 210 + 250 = 40, so each tab still
    // reaches 88 units into the screen.
    GameObject* mover = Placed(root->transform(), "Mover", {0.0f, 0.5f}, {-kPanelSize.x, 0.0f}, kPanelSize);
    auto* panel = mover->AddComponent<engine::Image>();
    panel->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/panel"));
    panel->SetPreserveAspect(false);
    slider->m_moverTr = Rect(mover);
    // The pivot sits on the left edge; the panel's own children are placed from its centre.
    GameObject* body = Placed(mover->transform(), "Body", {0.5f, 0.5f}, {0.0f, 0.0f}, kPanelSize);
    slider->m_contentRootObject = body;

    // Settings and Help fill the same box of the body, so they lie on top of each other and rely
    // on the slider to tell them apart by the page each tab item carries.
    GameObject* settings = Placed(body->transform(), "Settings", {0.5f, 0.5f}, {0.0f, 0.0f}, kPanelSize);
    AddLabel(settings->transform(), "Title", "Settings", 44, {0.0f, 300.0f}, {360.0f, 70.0f});
    AddMuteSwitch(settings->transform(), "Music", "music", "music_off", GameUI::AudioBtn::AudioType::Music,
                  120.0f);
    AddMuteSwitch(settings->transform(), "Sound", "sound", "sound_off", GameUI::AudioBtn::AudioType::Effect,
                  -20.0f);
    GameObject* help = Placed(body->transform(), "Help", {0.5f, 0.5f}, {0.0f, 0.0f}, kPanelSize);
    AddLabel(help->transform(), "Title", "How to play", 44, {0.0f, 300.0f}, {360.0f, 70.0f});
    AddLabel(help->transform(), "Text",
             "Drag on the shooter to aim, let go to shoot. Three or more bubbles of a colour pop; "
             "what no longer hangs from the top falls.",
             30, {0.0f, 40.0f}, {340.0f, 400.0f});

    // The tabs stand 120 units apart, which leaves 4.8 between their 115.2 wide rings. A third tab
    // needs at least the same step.
    slider->m_sliderItems.push_back(
        AddTab(mover->transform(), "Settings", "settings", 200.0f, settings->transform()));
    slider->m_sliderItems.push_back(AddTab(mover->transform(), "Help", "info", 80.0f, help->transform()));
    return slider;
}

}  // namespace KelvoGame::Bubble::Popups
