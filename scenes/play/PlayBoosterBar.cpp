#include "scenes/play/PlayBoosterBar.h"

#include <iterator>
#include <string>

#include "app/GameItem.h"
#include "engine/render/ImageResources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "goals/TutorialManager.h"
#include "presentation/BoosterBarManager.h"
#include "presentation/UIBooster.h"
#include "presentation/UIBooster3.h"
#include "presentation/UIBoosterBar.h"
#include "presentation/UIBoosterBar3.h"
#include "scenes/popups/PopupFrame.h"

namespace KelvoGame::Bubble {

namespace {

using engine::Vector2;

// Over the board, under the HUD's popups.
constexpr int kBarSortingOrder = 20;
constexpr float kBarY = -120.0f;  // the bar's middle, from the screen's middle: beside the turret's rise
// The side bar's slots, and its slide.
constexpr float kSlotSize = 112.0f;
constexpr float kSpacing = 8.0f;
constexpr int kPadding = 10;
constexpr float kSlideSpeed = 600.0f;
// The fixed bar stays on the screen, so its slots are smaller.
constexpr float kFixedSlotSize = 96.0f;
constexpr float kFixedSpacing = 6.0f;
constexpr int kFixedPadding = 6;
constexpr float kFixedEdgeInset = 4.0f;
constexpr GameItem::Type kBoosters[] = {GameItem::BombBubble,   GameItem::LavaBubble, GameItem::FireBubble,
                                        GameItem::RainbowBuble, GameItem::Shield,     GameItem::MagicBottle};

engine::RectTransform* Rect(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->transform());
}

// The slots stand in a centred column at their own sizes.
void AddColumn(engine::GameObject* object, int padding, float spacing) {
    auto* column = object->AddComponent<engine::VerticalLayoutGroup>();
    column->SetPadding({padding, padding, padding, padding});
    column->SetSpacing(spacing);
    column->SetChildControlHeight(false);
    column->SetChildControlWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
}

// A slot of the column for the item, and the button on the slot's face.
engine::Button* AddSlotButton(engine::Transform* column, GameItem::Type item, float size) {
    engine::GameObject* slot =
        engine::GameObject::Create<engine::RectTransform>("Slot" + GameItem::ToName(item), column);
    Rect(slot)->SetSizeDelta({size, size});
    slot->AddComponent<engine::LayoutElement>()->SetPreferredHeight(size);
    return Popups::AddPlainButton(slot->transform(), "Booster", "Sprites/UI/booster_slot", "", {0.0f, 0.0f},
                                  {size, size});
}

void AddSlot(engine::Transform* container, GameItem::Type item) {
    engine::Button* button = AddSlotButton(container, item, kSlotSize);
    auto* booster = button->gameObject()->AddComponent<Play::UIBooster3>();
    booster->m_button = button;
    booster->m_image =
        Popups::AddPicture(button->transform(), "Icon", "Sprites/Items/" + GameItem::ToName(item),
                           {0.0f, 4.0f}, {kSlotSize * 0.62f, kSlotSize * 0.62f});
    Popups::AddPicture(button->transform(), "Badge", "Sprites/UI/badge", {36.0f, -36.0f}, {44.0f, 44.0f});
    booster->m_count = Popups::AddLabel(button->transform(), "Count", "0", 24, {36.0f, -34.0f},
                                        {44.0f, 40.0f}, engine::Color::white());
    booster->SetGameItemType(item);
}

void Stretch(engine::RectTransform* rect) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

// A booster filling its slot of the column: its face, its picture, its count on a badge and
// the cover it wears while blocked.
void AddFixedBooster(engine::Transform* column, GameItem::Type item) {
    engine::Button* button = AddSlotButton(column, item, kFixedSlotSize);
    Stretch(Rect(button->gameObject()));
    auto* booster = button->gameObject()->AddComponent<Play::UIBooster>();
    booster->_type = item;
    booster->m_button = button;
    booster->_backgroundImage = button->GetComponent<engine::Image>();
    booster->_normalBgSprite = engine::ImageResources::LoadSprite("Sprites/UI/booster_slot");
    booster->_lockBgSprite = engine::ImageResources::LoadSprite("Sprites/UI/booster_slot_locked");
    booster->_itemImage =
        Popups::AddPicture(button->transform(), "Icon", "Sprites/Items/" + GameItem::ToName(item),
                           {0.0f, 4.0f}, {kFixedSlotSize * 0.62f, kFixedSlotSize * 0.62f});
    booster->_blockImage = Popups::AddPicture(button->transform(), "Block", "Sprites/UI/booster_block",
                                              {0.0f, 0.0f}, {kFixedSlotSize, kFixedSlotSize});
    booster->_blockImage->SetEnabled(false);
    booster->_countImageBg = Popups::AddPicture(button->transform(), "CountBg", "Sprites/UI/badge",
                                                {32.0f, -32.0f}, {40.0f, 40.0f});
    booster->_countText = Popups::AddLabel(booster->_countImageBg->transform(), "Count", "", 22, {0.0f, 2.0f},
                                           {40.0f, 36.0f}, engine::Color::white());
}

// The side bar: the boosters the player owns in a container that slides out from the screen's left
// edge, and the owner that drives it.
void BuildSideBar(engine::Transform* canvas, engine::Transform* root) {
    // The bar is a line on the screen's left edge; its container hangs just outside it, and the slide
    // brings it in by its own width.
    engine::GameObject* barObject = engine::GameObject::Create<engine::RectTransform>("BoosterBar", canvas);
    engine::RectTransform* bar = Rect(barObject);
    bar->SetAnchorMin({0.0f, 0.5f});
    bar->SetAnchorMax({0.0f, 0.5f});
    bar->SetPivot({1.0f, 0.5f});
    bar->SetSizeDelta({0.0f, 0.0f});
    bar->SetAnchoredPosition({0.0f, kBarY});
    engine::GameObject* containerObject =
        engine::GameObject::Create<engine::RectTransform>("Container", barObject->transform());
    engine::RectTransform* container = Rect(containerObject);
    container->SetAnchorMin({1.0f, 0.5f});
    container->SetAnchorMax({1.0f, 0.5f});
    container->SetPivot({1.0f, 0.5f});
    container->SetSizeDelta({kSlotSize + 2.0f * kPadding, kSlotSize});
    AddColumn(containerObject, kPadding, kSpacing);
    for (GameItem::Type item : kBoosters)
        AddSlot(container, item);
    auto* boosterBar = barObject->AddComponent<Play::UIBoosterBar3>();
    boosterBar->m_showSpeed = kSlideSpeed;
    boosterBar->m_hideSpeed = kSlideSpeed;
    engine::GameObject::Create("BoosterBarManager", root)
        ->AddComponent<Play::BoosterBarManager>()
        ->m_rightBoosterBar = boosterBar;
}

// The fixed bar: a column of every booster kind on the screen's left edge, and the root that lifts a
// booster above a tutorial's cover.
void BuildFixedBar(engine::Transform* canvas) {
    engine::GameObject* barObject = engine::GameObject::Create<engine::RectTransform>("BoosterBar", canvas);
    engine::RectTransform* bar = Rect(barObject);
    bar->SetAnchorMin({0.0f, 0.5f});
    bar->SetAnchorMax({0.0f, 0.5f});
    bar->SetPivot({0.0f, 0.5f});
    const float height = static_cast<float>(std::size(kBoosters)) * (kFixedSlotSize + kFixedSpacing) -
                         kFixedSpacing + 2.0f * kFixedPadding;
    bar->SetSizeDelta({kFixedSlotSize + 2.0f * kFixedPadding, height});
    bar->SetAnchoredPosition({kFixedEdgeInset, kBarY});
    AddColumn(barObject, kFixedPadding, kFixedSpacing);
    for (GameItem::Type item : kBoosters)
        AddFixedBooster(barObject->transform(), item);
    // Over the bar: a lifted booster shows above whatever covers the bar.
    engine::GameObject* highlight = Popups::AddFullScreen(canvas, "HighLightRoot");
    auto* boosterBar = barObject->AddComponent<Play::UIBoosterBar>();
    boosterBar->canvasGroup = barObject->AddComponent<engine::CanvasGroup>();
    boosterBar->_highlightRoot = highlight->transform();
}

}  // namespace

void BuildPlayBoosterBar(engine::Transform* root, BoosterBarStyle style) {
    engine::GameObject* canvas = Popups::BuildPopupCanvas("BoosterCanvas", root, kBarSortingOrder);
    if (style == BoosterBarStyle::Fixed)
        BuildFixedBar(canvas->transform());
    else
        BuildSideBar(canvas->transform(), root);
    engine::GameObject::Create("TutorialManager", root)->AddComponent<Play::TutorialManager>();
}

}  // namespace KelvoGame::Bubble
