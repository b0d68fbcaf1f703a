#include "scenes/play/PlayBoosterBar.h"

#include <string>

#include "app/GameItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "goals/TutorialManager.h"
#include "presentation/BoosterBarManager.h"
#include "presentation/UIBooster3.h"
#include "presentation/UIBoosterBar3.h"
#include "scenes/popups/PopupFrame.h"

namespace KelvoGame::Bubble {

namespace {

using engine::Vector2;

// Over the board, under the HUD's popups.
constexpr int kBarSortingOrder = 20;
constexpr float kSlotSize = 112.0f;
constexpr float kSpacing = 8.0f;
constexpr int kPadding = 10;
constexpr float kBarY = -120.0f;  // the bar's middle, from the screen's middle: beside the turret's rise
constexpr float kSlideSpeed = 600.0f;
constexpr GameItem::Type kBoosters[] = {GameItem::BombBubble,   GameItem::LavaBubble, GameItem::FireBubble,
                                        GameItem::RainbowBuble, GameItem::Shield,     GameItem::MagicBottle};

engine::RectTransform* Rect(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->transform());
}

void AddSlot(engine::Transform* container, GameItem::Type item) {
    engine::GameObject* slot =
        engine::GameObject::Create<engine::RectTransform>("Slot" + GameItem::ToName(item), container);
    Rect(slot)->SetSizeDelta({kSlotSize, kSlotSize});
    slot->AddComponent<engine::LayoutElement>()->SetPreferredHeight(kSlotSize);
    engine::Button* button = Popups::AddPlainButton(slot->transform(), "Booster", "Sprites/UI/booster_slot",
                                                    "", {0.0f, 0.0f}, {kSlotSize, kSlotSize});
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

}  // namespace

void BuildPlayBoosterBar(engine::Transform* root) {
    engine::GameObject* canvas = Popups::BuildPopupCanvas("BoosterCanvas", root, kBarSortingOrder);
    // The bar is a line on the screen's left edge; its container hangs just outside it, and the slide
    // brings it in by its own width.
    engine::GameObject* barObject =
        engine::GameObject::Create<engine::RectTransform>("BoosterBar", canvas->transform());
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
    auto* column = containerObject->AddComponent<engine::VerticalLayoutGroup>();
    column->SetPadding({kPadding, kPadding, kPadding, kPadding});
    column->SetSpacing(kSpacing);
    column->SetChildControlHeight(false);
    column->SetChildControlWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    for (GameItem::Type item : kBoosters)
        AddSlot(container, item);
    auto* boosterBar = barObject->AddComponent<Play::UIBoosterBar3>();
    boosterBar->m_showSpeed = kSlideSpeed;
    boosterBar->m_hideSpeed = kSlideSpeed;
    engine::GameObject::Create("BoosterBarManager", root)
        ->AddComponent<Play::BoosterBarManager>()
        ->m_rightBoosterBar = boosterBar;
    engine::GameObject::Create("TutorialManager", root)->AddComponent<Play::TutorialManager>();
}

}  // namespace KelvoGame::Bubble
