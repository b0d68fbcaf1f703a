/*
 * Builds the popup shown before a level and hands its parts to UIStartGamePopup. The component is
 * created first, because the sale slots and explanation rows are appended to its lists and the
 * clicks are subscribed to it. The gift box panel and the explanation panel share one place, and
 * so do the play and get-it buttons; in both cases the second starts inactive, so the popup opens
 * with sale slots, gift box and play button. Later switching works through the pointers stored
 * here.
 */
#include "scenes/popups/StartGamePopup.h"

#include <memory>
#include <string>

#include "engine/render/ImageResources.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/popups/PopupFrame.h"
#include "ui/UIPopup.h"
#include "ui/startgame/UIGiftboxAnimControler.h"
#include "ui/startgame/UIStartGamePopup.h"
#include "ui/startgame/UIStartGame_AwardProp.h"
#include "ui/startgame/UIStartGame_ExplainPropItem.h"
#include "ui/startgame/UIStartGame_Item.h"

namespace KelvoGame::Bubble::Popups {

namespace {

using engine::Vector2;
using GameUI::UIStartGame_Item;
using GameUI::UIStartGamePopup;

constexpr Vector2 kPanelSize{660.0f, 920.0f};
// Counts both the sale slots and the explanation rows, so each row stands in the column of its
// slot. The x formula subtracts 1 to centre three columns and would have to change along with this
// number.
constexpr int kSaleSlots = 3;
constexpr float kSlotSpacing = 205.0f;
constexpr float kSlotRowY = 200.0f;
constexpr Vector2 kSlotSize{190.0f, 250.0f};
constexpr Vector2 kSlotFace{150.0f, 150.0f};
constexpr Vector2 kIconSize{104.0f, 104.0f};
constexpr Vector2 kGetButton{170.0f, 70.0f};
constexpr Vector2 kTick{60.0f, 60.0f};
// Centred here and 300 high, the panel spans y -245 to 55. That fits between the slot row, which
// ends at 75, and the play button, whose top is at -297.
constexpr float kBoxPanelY = -95.0f;
constexpr Vector2 kBoxPanelSize{600.0f, 300.0f};
constexpr Vector2 kGiftbox{200.0f, 200.0f};
constexpr Vector2 kExplainButton{80.0f, 80.0f};
constexpr Vector2 kWideButton{320.0f, 116.0f};
constexpr float kPlayY = -355.0f;
constexpr int kTextSize = 30;

// The gift box's five animations, their lengths in seconds and their motions.
struct GiftboxMove {
    // Goes to both the skeleton and UIGiftboxAnimControler from the same constant, so the name
    // that is played always matches the one that was added.
    const char* name;
    float seconds;
    engine::SkeletonData::Motion motion;
    // Passed on with the motion; the Still entry has no use for it and gives 0.
    float amount;
};
constexpr GiftboxMove kIdle{"idle", 1.2f, engine::SkeletonData::Motion::Bob, 0.05f};
constexpr GiftboxMove kLocked{"locked", 1.0f, engine::SkeletonData::Motion::Still, 0.0f};
constexpr GiftboxMove kEntryLocked{"entry_locked", 0.4f, engine::SkeletonData::Motion::Pulse, 0.1f};
constexpr GiftboxMove kFirstUnlock{"first_unlock", 0.8f, engine::SkeletonData::Motion::Pulse, 0.2f};
constexpr GiftboxMove kOpen{"open", 0.5f, engine::SkeletonData::Motion::Pulse, 0.3f};

// Builds a slot in two layers: the holder keeps the place in the row, while the body carrying the
// component sits at the holder's origin. The body can thus be moved or hidden without losing the
// slot's place.
UIStartGame_Item* AddSaleSlot(engine::Transform* parent, int index) {
    // Index 0, 1 and 2 give x -205, 0 and 205.
    const float x = (static_cast<float>(index) - 1.0f) * kSlotSpacing;
    engine::GameObject* holder = AddGroup(parent, "Slot" + std::to_string(index), {x, kSlotRowY}, kSlotSize);
    engine::GameObject* body = AddGroup(holder->transform(), "Item", {0.0f, 0.0f}, kSlotSize);
    auto* slot = body->AddComponent<UIStartGame_Item>();
    slot->m_propType = UIStartGame_Item::PropType::SaleProp;
    AddPicture(body->transform(), "Face", "Sprites/UI/booster_slot", {0.0f, 40.0f}, kSlotFace);
    slot->m_image = AddPicture(body->transform(), "Icon", "Sprites/Items/Award10", {0.0f, 40.0f}, kIconSize);
    // The empty caption leaves room for the coin and the price, which are children of the button.
    engine::Button* get =
        AddPlainButton(body->transform(), "Get", "Sprites/UI/button_green", "", {0.0f, -80.0f}, kGetButton);
    AddPicture(get->transform(), "Coin", "Sprites/UI/coin", {-48.0f, 3.0f}, {44.0f, 44.0f});
    slot->m_coinCountText = AddLabel(get->transform(), "Price", "0", kTextSize, {22.0f, 3.0f},
                                     {100.0f, 60.0f}, engine::Color::white());
    slot->m_getButton = get;
    // Added last so that it lies over face and icon, near the face's upper right corner. It is
    // hidden until the slot counts as selected.
    slot->m_selectedImg = AddPicture(body->transform(), "Selected", "Sprites/UI/tick", {58.0f, 96.0f}, kTick);
    slot->m_selectedImg->gameObject()->SetActive(false);
    return slot;
}

// Uses the same component as a sale slot but with PropType::AwardProp, and sets neither price,
// button nor tick. Code working on a UIStartGame_Item has to look at m_propType before it touches
// those members.
UIStartGame_Item* AddAwardSlot(engine::Transform* parent, int index) {
    // Every award slot starts at the centre of its parent, so two of them lie on top of each other
    // until they are moved apart.
    engine::GameObject* body = AddGroup(parent, "Award" + std::to_string(index), {0.0f, 0.0f}, kSlotFace);
    auto* slot = body->AddComponent<UIStartGame_Item>();
    slot->m_propType = UIStartGame_Item::PropType::AwardProp;
    AddPicture(body->transform(), "Face", "Sprites/UI/booster_slot", {0.0f, 0.0f}, kSlotFace);
    slot->m_image = AddPicture(body->transform(), "Icon", "Sprites/Items/Award10", {0.0f, 0.0f}, kIconSize);
    body->SetActive(false);
    return slot;
}

// Creates a fresh skeleton on each call from the table above. A new GiftboxMove must also be added
// to this list, or its name would refer to an animation the skeleton does not have.
std::shared_ptr<engine::SkeletonData> GiftboxSkeleton() {
    auto data = std::make_shared<engine::SkeletonData>("Giftbox");
    for (const GiftboxMove& move : {kIdle, kLocked, kEntryLocked, kFirstUnlock, kOpen})
        data->AddAnimation(
            {.name = move.name, .duration = move.seconds, .motion = move.motion, .amount = move.amount});
    return data;
}

GameUI::UIGiftboxAnimControler* AddGiftbox(engine::Transform* boxPanel) {
    engine::GameObject* object = AddGroup(boxPanel, "Giftbox", {0.0f, 0.0f}, kGiftbox);
    auto* face = object->AddComponent<engine::Image>();
    face->SetSprite(engine::ImageResources::LoadSprite("Sprites/UI/giftbox"));
    auto* button = object->AddComponent<engine::Button>();
    // Ties the button's press feedback to the box picture on the same object.
    button->SetTargetGraphic(face);
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    // Runs on real time, so the box keeps moving even while the game's time scale is 0.
    skeleton->unscaledTime = true;
    skeleton->SetSkeletonData(GiftboxSkeleton());
    auto* giftbox = object->AddComponent<GameUI::UIGiftboxAnimControler>();
    // The controller gets the animation, the button and all five names, since it refers to the
    // animations by name only.
    giftbox->m_animation = skeleton;
    giftbox->m_giftboxBtn = button;
    giftbox->m_idleAnimationName = kIdle.name;
    giftbox->m_luckedAnimationName = kLocked.name;
    giftbox->m_entryLuckAnimationName = kEntryLocked.name;
    giftbox->m_startUnLuckAnimationName = kFirstUnlock.name;
    giftbox->m_startOpenAnimationName = kOpen.name;
    // A child of the panel and not of the gift box, so the sign can be shown while the box itself
    // is hidden.
    engine::Text* sign =
        AddLabel(boxPanel, "NoGift", "No gift box today", kTextSize, {0.0f, 0.0f}, {400.0f, 60.0f});
    sign->gameObject()->SetActive(false);
    giftbox->m_noAds = sign->gameObject();
    return giftbox;
}

GameUI::UIStartGame_AwardProp* AddAwards(engine::Transform* boxPanel) {
    engine::GameObject* object = AddGroup(boxPanel, "Awards", {0.0f, 0.0f}, kBoxPanelSize);
    auto* awards = object->AddComponent<GameUI::UIStartGame_AwardProp>();
    // Created before the slots so that it lies behind them. It is active itself and stays unseen
    // only because the whole group is switched off below.
    engine::Image* glow =
        AddPicture(object->transform(), "Glow", "Sprites/UI/star_big", {0.0f, 0.0f}, {260.0f, 260.0f});
    awards->m_giftboxEffect = glow->gameObject();
    for (int i = 0; i < 2; ++i)
        awards->m_propItems[i] = AddAwardSlot(object->transform(), i);
    // Slots and group are switched off separately, so an award shows only once both its slot and
    // this group are active.
    object->SetActive(false);
    return awards;
}

// Takes the popup by reference because it both appends the rows to m_explainPropItems and
// subscribes the OK button to the popup.
engine::GameObject* AddExplainPanel(engine::Transform* panel, UIStartGamePopup& popup) {
    // Same place and size as the gift box panel, which it covers or replaces while it is shown.
    engine::GameObject* object = AddGroup(panel, "Explain", {0.0f, kBoxPanelY}, kBoxPanelSize);
    AddPicture(object->transform(), "Inset", "Sprites/UI/panel_inset", {0.0f, 0.0f}, kBoxPanelSize);
    for (int i = 0; i < kSaleSlots; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * kSlotSpacing;
        engine::GameObject* rowObject =
            AddGroup(object->transform(), "Row" + std::to_string(i), {x, 20.0f}, {180.0f, 220.0f});
        auto* row = rowObject->AddComponent<GameUI::UIStartGame_ExplainPropItem>();
        row->m_propImg =
            AddPicture(rowObject->transform(), "Item", "Sprites/Items/Award10", {0.0f, 40.0f}, kIconSize);
        row->m_propTitleImg = AddPicture(rowObject->transform(), "Title", "Sprites/Items/Award10",
                                         {0.0f, -50.0f}, {48.0f, 48.0f});
        // Has zero size, so nothing is visible, but the row's m_propDescImg still points to a real
        // image.
        row->m_propDescImg =
            AddPicture(rowObject->transform(), "Desc", "Sprites/UI/white", {0.0f, -90.0f}, {0.0f, 0.0f});
        popup.m_explainPropItems.emplace_back(row);
    }
    engine::Button* back = AddPlainButton(object->transform(), "Back", "Sprites/UI/button_blue", "OK",
                                          {0.0f, -115.0f}, {160.0f, 64.0f});
    back->onClick().Subscribe(&popup, &UIStartGamePopup::OnExplainCloseBtnClicked);
    object->SetActive(false);
    return object;
}

}  // namespace

void BuildStartGamePopup(engine::Transform* canvas) {
    PopupFrame f = BuildPopupFrame(canvas, UI::UIPopupNameType::StartGame, kPanelSize, "Level", false);
    // The back key closes through the popup itself, which pays back the purchases first.
    f.popup->m_hideOnBackKey = false;
    auto* popup = f.root->AddComponent<UIStartGamePopup>();
    // The frame's title doubles as the level name, so "Level" is only its starting text.
    popup->m_levelNameText = f.title;
    engine::Transform* panel = f.panel;
    AddLabel(panel, "Offer", "Pick your boosters", kTextSize, {0.0f, 345.0f}, {420.0f, 50.0f});
    for (int i = 0; i < kSaleSlots; ++i)
        popup->m_items.emplace_back(AddSaleSlot(panel, i));

    engine::GameObject* boxPanel = AddGroup(panel, "GiftboxPanel", {0.0f, kBoxPanelY}, kBoxPanelSize);
    // Stored apart from the gift box controller, so that box, sign and awards can be switched
    // together as one panel.
    popup->m_giftboxPanel = boxPanel;
    popup->m_giftboxAnimCtr = AddGiftbox(boxPanel->transform());
    popup->m_awardProp = AddAwards(boxPanel->transform());
    popup->m_explainPanel = AddExplainPanel(panel, *popup);

    // -660 / 2 + 60 puts the centre at x -270; with a width of 80 that leaves 20 to the panel's
    // left edge.
    engine::Button* explain = AddPlainButton(panel, "Explain", "Sprites/UI/button_round_blue", "?",
                                             {-kPanelSize.x / 2.0f + 60.0f, 345.0f}, kExplainButton);
    explain->onClick().Subscribe(popup, &UIStartGamePopup::OnExplainBtnClicked);
    popup->m_explainButton = explain;
    engine::Button* play =
        AddPlainButton(panel, "Play", "Sprites/UI/button_green", "Play", {0.0f, kPlayY}, kWideButton);
    play->onClick().Subscribe(popup, &UIStartGamePopup::OnPlayButtonClick);
    popup->m_playButton = play;
    // Lies exactly over Play, so only one of the two should be active at a time; Play is the one
    // to begin with.
    engine::Button* getIt =
        AddPlainButton(panel, "GetIt", "Sprites/UI/button_orange", "Get it!", {0.0f, kPlayY}, kWideButton);
    getIt->onClick().Subscribe(popup, &UIStartGamePopup::OnGetItButtonClick);
    getIt->gameObject()->SetActive(false);
    popup->m_getItButton = getIt;
    // Wired to the popup's own handler, in line with m_hideOnBackKey being off: leaving by the
    // button goes through UIStartGamePopup too.
    AddPlainCloseButton(f.panel)->onClick().Subscribe(popup, &UIStartGamePopup::OnCloseBtnClicked);
}

}  // namespace KelvoGame::Bubble::Popups
