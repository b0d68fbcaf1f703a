/*
 * Holds the building blocks the popups share, from single labels and pictures up to a whole frame.
 * A frame is made from the back forwards: a full-screen root, the backdrop, the panel, the ribbon,
 * and last the popup component, which is given the animations made on the way. The smaller pieces
 * all start from one helper that places a fixed-size box by its centre. Pictures and labels let
 * taps through, while button faces, backdrop and panel don't opt out of them. Pointers handed out
 * refer to parts owned by the object tree.
 */
#include "scenes/popups/PopupFrame.h"

#include <memory>

#include "engine/render/ImageResources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIButton.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::Popups {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using UI::InOut::UIAnimationType;
using UI::InOut::UIBaseAnimationType;

constexpr engine::Color kBackdrop{0.05f, 0.03f, 0.12f, 0.6f};
constexpr float kBackdropFade = 0.25f;
constexpr float kPanelLeave = 0.35f;
// The panel picture's corners stay inside 48 of its 256 pixels.
constexpr float kPanelCorner = 48.0f;
constexpr Vector2 kRibbonSize{520.0f, 146.0f};
constexpr float kRibbonOverhang = 30.0f;  // the ribbon sits on the panel's top edge, a little above it
constexpr int kTitleSize = 44;
constexpr int kButtonLabelSize = 36;
constexpr Vector2 kCloseSize{96.0f, 96.0f};
constexpr float kCloseInset = 28.0f;
// The press: a quick squash of the button.
constexpr engine::Vector3 kPunchScale{-0.12f, -0.12f, 0.0f};
constexpr float kPunchTime = 0.25f;

RectTransform* Rect(GameObject* object) {
    return static_cast<RectTransform*>(object->transform());
}

// Sets neither anchors nor pivot and so relies on the defaults of a new RectTransform for `centre`
// to count from the parent's middle.
GameObject* Child(engine::Transform* parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    RectTransform* rect = Rect(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return object;
}

// The image is there in either case, so taps outside the panel stop at the backdrop; `closes` only
// decides whether there is also a button to answer them.
void BuildBackdrop(PopupFrame& frame, bool closes) {
    GameObject* backdrop = AddFullScreen(frame.root->transform(), "Overlay");
    auto* image = backdrop->AddComponent<engine::Image>();
    image->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/white"));
    image->SetColor(kBackdrop);
    backdrop->AddComponent<engine::CanvasGroup>();
    if (closes) backdrop->AddComponent<engine::Button>()->SetTransition(engine::Selectable::Transition::None);
    auto* fade = backdrop->AddComponent<UI::InOut::UIInOutAnimation>();
    for (UIAnimationType type : {UIAnimationType::In, UIAnimationType::Out}) {
        auto& entry = fade->Entry(type, UIBaseAnimationType::Fade);
        entry.enabled = true;
        // Zero is the hidden end for both directions: the fade in starts from it and the fade out
        // ends at it.
        entry.targetValue = {0.0f, 0.0f, 0.0f};
        entry.easeType = engine::Ease::Linear;
        entry.time = kBackdropFade;
    }
    frame.overlayAnimation = fade;
}

// The panel must come after the backdrop to lie over it. It keeps its own part in raycasts, so a
// tap on an empty spot of the panel doesn't reach the backdrop and close the popup.
void BuildPanel(PopupFrame& frame, Vector2 size) {
    GameObject* panel = Child(frame.root->transform(), "Panel", {0.0f, 0.0f}, size);
    auto* image = panel->AddComponent<engine::Image>();
    image->SetSprite(SlicedSprite("Sprites/UI/panel", kPanelCorner));
    image->SetType(engine::Image::Type::Sliced);
    panel->AddComponent<engine::CanvasGroup>();
    auto* rise = panel->AddComponent<UI::InOut::UIInOutAnimation>();
    // Only the edge is chosen for the way in; easing and time stay at the entry's defaults, so a
    // change to those changes how every popup of this frame enters.
    auto& in = rise->Entry(UIAnimationType::In, UIBaseAnimationType::Move);
    in.enabled = true;
    in.moveType = UI::InOut::MoveType::BottomScreenEdge;
    auto& out = rise->Entry(UIAnimationType::Out, UIBaseAnimationType::Move);
    out.enabled = true;
    out.moveType = UI::InOut::MoveType::BottomScreenEdge;
    out.easeType = engine::Ease::InBack;
    // Longer than the backdrop's 0.25, so if both start together the dimming is gone 0.1 before
    // the panel is.
    out.time = kPanelLeave;
    frame.panel = Rect(panel);
    frame.panelAnimation = rise;
}

// The game's button beside an engine button, with its press punch.
UI::InOut::UIButton* WithPunch(engine::Button& plain, bool closes) {
    // Added to the same object as the engine button, which keeps its face and its target graphic.
    auto* button = plain.gameObject()->AddComponent<UI::InOut::UIButton>();
    auto& punch = button->Entry(UI::InOut::UIButtonAnimType::Click, UIBaseAnimationType::Scale);
    punch.enabled = true;
    punch.targetValue = kPunchScale;
    punch.time = kPunchTime;
    button->m_hideUIPopup = closes;
    return button;
}

}  // namespace

GameObject* AddFullScreen(engine::Transform* parent, const std::string& name) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    RectTransform* rect = Rect(object);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    // sizeDelta is added to the span of the anchors, so zero means exactly the parent's size: 720
    // x 1280 in a parent of 720 x 1280, and it follows when the parent changes.
    rect->SetSizeDelta({0.0f, 0.0f});
    return object;
}

// The border alone doesn't slice: the image that gets this sprite must also be set to
// Type::Sliced. With a corner of 48, a 256 pixel picture keeps a middle of 160 to stretch.
std::shared_ptr<engine::Sprite> SlicedSprite(const std::string& path, float corner) {
    std::shared_ptr<engine::Sprite> loaded = engine::ImageResources::LoadSprite(path);
    // A picture that fails to load comes back as null, and callers pass that on to SetSprite.
    if (!loaded) return nullptr;
    // The border goes on a copy, so others who hold the loaded sprite keep it without one. The
    // side panel, for instance, stretches the same picture whole.
    auto sliced = std::make_shared<engine::Sprite>(*loaded);
    sliced->SetBorder({corner, corner, corner, corner});
    return sliced;
}

GameObject* BuildPopupCanvas(const std::string& name, engine::Transform* parent, int sortingOrder) {
    GameObject* object = GameObject::Create<RectTransform>(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kDesignScreen);
    // Width and height count equally. A 1440 x 2560 screen gives a scale of 2 by either measure;
    // on other shapes the scale falls between the two ratios.
    scaler->SetMatchWidthOrHeight(0.5f);
    object->AddComponent<engine::GraphicRaycaster>();
    return object;
}

PopupFrame BuildPopupFrame(engine::Transform* canvas, UI::UIPopupNameType name, Vector2 panelSize,
                           const std::string& title, bool backdropCloses) {
    PopupFrame frame;
    frame.root = AddFullScreen(canvas, UI::ToName(name) + "Popup");
    BuildBackdrop(frame, backdropCloses);
    BuildPanel(frame, panelSize);
    if (!title.empty()) {
        // The ribbon's centre lies 30 above the panel's edge. For a panel 640 high that is 350, so
        // the 146 high ribbon reaches from 277 to 423 and covers the top 43 units of the panel;
        // content should stay below that.
        const Vector2 at{0.0f, panelSize.y / 2.0f + kRibbonOverhang};
        engine::Image* ribbon = AddPicture(frame.panel, "Ribbon", "Sprites/UI/ribbon", at, kRibbonSize);
        frame.title = AddLabel(ribbon->transform(), "Title", title, kTitleSize, {0.0f, 12.0f},
                               {kRibbonSize.x - 120.0f, kRibbonSize.y * 0.6f}, engine::Color::white());
        frame.title->SetFontStyle(engine::Text::FontStyle::Bold);
    }
    // The fields are filled after the component is added, so nothing it does while being added can
    // count on its name or animations.
    frame.popup = frame.root->AddComponent<UI::UIPopup>();
    frame.popup->m_popupName = name;
    frame.popup->m_mainAnimation = frame.panelAnimation;
    frame.popup->m_overlayAnimation = frame.overlayAnimation;
    return frame;
}

engine::Text* AddLabel(engine::Transform* parent, const std::string& name, const std::string& text,
                       int fontSize, Vector2 centre, Vector2 size, engine::Color color) {
    auto* label = Child(parent, name, centre, size)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// `size` is a limit, not the final shape: the picture keeps its proportions inside it. Callers
// that want the box filled, or want taps, switch that back afterwards.
engine::Image* AddPicture(engine::Transform* parent, const std::string& name, const std::string& spritePath,
                          Vector2 centre, Vector2 size) {
    auto* image = Child(parent, name, centre, size)->AddComponent<engine::Image>();
    image->SetSprite(engine::ImageResources::LoadSprite(spritePath));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

engine::Button* AddPlainButton(engine::Transform* parent, const std::string& name,
                               const std::string& spritePath, const std::string& label, Vector2 centre,
                               Vector2 size) {
    GameObject* object = Child(parent, name, centre, size);
    auto* face = object->AddComponent<engine::Image>();
    face->SetSprite(engine::ImageResources::LoadSprite(spritePath));
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    // Without a label no text object is made at all, so round buttons can carry an icon instead.
    if (!label.empty())
        AddLabel(object->transform(), "Label", label, kButtonLabelSize, {0.0f, 4.0f}, size,
                 engine::Color::white())
            ->SetFontStyle(engine::Text::FontStyle::Bold);
    return button;
}

UI::InOut::UIButton* AddButton(engine::Transform* parent, const std::string& name, const std::string& color,
                               const std::string& label, Vector2 centre, Vector2 size, bool closes) {
    // `color` becomes part of the file name, "green" giving "Sprites/UI/button_green", so it has
    // to match an existing picture.
    return WithPunch(*AddPlainButton(parent, name, "Sprites/UI/button_" + color, label, centre, size),
                     closes);
}

engine::Button* AddPlainCloseButton(RectTransform* panel) {
    // Takes sizeDelta for the panel's size, which holds only while its anchors share one point; a
    // stretched panel would report 0. For 560 x 640 the centre is at {252, 292}, and the 96 wide
    // button sticks out 20 units past both edges.
    const Vector2 corner{panel->sizeDelta().x / 2.0f - kCloseInset,
                         panel->sizeDelta().y / 2.0f - kCloseInset};
    engine::Button* plain =
        AddPlainButton(panel, "Close", "Sprites/UI/button_round_red", "", corner, kCloseSize);
    AddPicture(plain->transform(), "Icon", "Sprites/UI/Icons/close", {0.0f, 0.0f}, kCloseSize * 0.6f);
    return plain;
}

UI::InOut::UIButton* AddCloseButton(RectTransform* panel) {
    return WithPunch(*AddPlainCloseButton(panel), true);
}

// Carries no graphic, so it draws nothing and serves only as an origin for the pieces placed
// inside it.
GameObject* AddGroup(engine::Transform* parent, const std::string& name, Vector2 centre, Vector2 size) {
    return Child(parent, name, centre, size);
}

}  // namespace KelvoGame::Bubble::Popups
