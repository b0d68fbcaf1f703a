/*
 * Drives one showing of the start popup, from reset to play or close. Init empties the slots,
 * makes a new settings record and fills the slots from the level's item list; when the entrance
 * animation ends, OnShowAnimComplete settles whether the gift box or the play button is offered.
 * An opened box hands the sale slots to the award panel, which may grant some of them. Play raises
 * the event and hides the popup, while close refunds the slots first. CollectPreGameBooster reads
 * the state of the slots, so it has to run before the next Init empties them.
 */
#include "ui/startgame/UIStartGamePopup.h"

#include <algorithm>
#include <string>

#include "app/LevelManager.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "app/sdk/SdkSupportManager.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MessageTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UITopBar.h"
#include "ui/inout/UIButton.h"
#include "ui/inout/UIInOutAnimation.h"
#include "ui/startgame/StartGameSale.h"
#include "ui/startgame/UIGiftboxAnimControler.h"
#include "ui/startgame/UIStartGame_AwardProp.h"
#include "ui/startgame/UIStartGame_ExplainPropItem.h"
#include "ui/startgame/UIStartGame_Item.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

using UI::InOut::UIAnimationType;

void PlaySound(Audio::SfxSoundType sound) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySound(sound);
}

// Inactive objects are searched too: a hidden bar must still be found so that FillSlots can show
// it again.
UITopBar* TopBar() {
    return engine::Object::FindObjectOfType<UITopBar>(/*includeInactive=*/true);
}

// Without the SDK manager there is no offer. Without a player the SDK alone decides, since
// no-advert mode cannot be known.
bool GiftboxOffered() {
    SdkSupportNS::SdkSupportManager* sdk = SdkSupportNS::SdkSupportManager::Instance();
    const Player* player = Player::Instance();
    return sdk && sdk->IsGiftboxAvailabled() && !(player && player->IsNoAdMode());
}

void SetShown(const engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// Reads the part's own active flag, not its parents'; an absent part counts as hidden.
bool IsShown(const engine::Component* part) {
    return part && part->gameObject()->activeSelf();
}

// The items of the level's list that the game knows, in order; the others are said and left out.
std::vector<GameItem::Type> KnownItems(int levelName, const std::vector<GameItem::Type>& items) {
    std::vector<GameItem::Type> known;
    for (GameItem::Type item : items) {
        // Both bounds are exclusive, so Coin itself and the End marker are refused as well. Order
        // and duplicates of the accepted items are kept.
        if (item > GameItem::Coin && item < GameItem::End) {
            known.push_back(item);
            continue;
        }
        engine::Log::Warning("the level ", levelName, " offers the unknown item ", static_cast<int>(item),
                             "; it is left out");
    }
    return known;
}

}  // namespace

const engine::MessageTable* UIStartGamePopup::messageTable() const {
    // Built once, on the first call, and then shared by every popup, so the returned pointer stays
    // valid.
    static const engine::MessageTable table{{
        {"OnHideByButton", &UIStartGamePopup::OnHideByButton},
        // The back key closes as the close button does, paying back what was bought.
        {"OnBackKeyPressed", &UIStartGamePopup::OnCloseBtnClicked},
    }};
    return &table;
}

// Each subscription made here has its counterpart in OnDestroy; a handler added to one must be
// added to the other, or the event keeps a pointer to a destroyed popup.
void UIStartGamePopup::Awake() {
    m_popup = GetComponent<UI::UIPopup>();
    if (UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(*this)) {
        auto& in = main->GetAnimationSet(UIAnimationType::In);
        in.m_onAnimtionStartEvent.Subscribe(this, &UIStartGamePopup::OnShowAnimStart);
        in.m_onAnimtionCompleteEvent.Subscribe(this, &UIStartGamePopup::OnShowAnimComplete);
    }
    m_hasShopProps = false;
    if (UIGiftboxAnimControler* giftbox = m_giftboxAnimCtr.get())
        giftbox->m_onGiftboxClickedEvent.Subscribe(this, &UIStartGamePopup::OnGiftboxClicked);
}

void UIStartGamePopup::OnDestroy() {
    if (UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(*this)) {
        auto& in = main->GetAnimationSet(UIAnimationType::In);
        in.m_onAnimtionStartEvent.Unsubscribe(this, &UIStartGamePopup::OnShowAnimStart);
        in.m_onAnimtionCompleteEvent.Unsubscribe(this, &UIStartGamePopup::OnShowAnimComplete);
    }
    if (UIGiftboxAnimControler* giftbox = m_giftboxAnimCtr.get())
        giftbox->m_onGiftboxClickedEvent.Unsubscribe(this, &UIStartGamePopup::OnGiftboxClicked);
}

// Only the offer itself counts here. UpdateGiftboxBtnAvailabled decides again later and also asks
// for a filled item list.
void UIStartGamePopup::Start() {
    const bool offered = GiftboxOffered();
    SetShown(m_playButton.get(), !offered);
    SetShown(m_getItButton.get(), offered);
    SetShown(m_giftboxAnimCtr.get(), offered);
}

void UIStartGamePopup::OnEnable() {
    if (Player* player = Player::Instance()) {
        player->m_inventory.m_onGameItemChangeEvent.Subscribe(this, &UIStartGamePopup::OnGameItemChange);
        // Remembers that the subscription really happened, so OnDisable does nothing if there was
        // no player at this point.
        m_listensToItems = true;
    }
}

void UIStartGamePopup::OnDisable() {
    if (!m_listensToItems) return;
    m_listensToItems = false;
    // The player may be gone before the popup is disabled; then there is no event left to
    // unsubscribe from.
    if (Player::HasInstance())
        Player::Instance()->m_inventory.m_onGameItemChangeEvent.Unsubscribe(
            this, &UIStartGamePopup::OnGameItemChange);
}

// Empty references are dropped, so callers need no null test. Positions in the result may
// therefore differ from those in m_items, which is why FillSlots walks m_items itself to pair
// slots with explanation rows.
std::vector<UIStartGame_Item*> UIStartGamePopup::SaleSlots() const {
    std::vector<UIStartGame_Item*> slots;
    for (const engine::Ref<UIStartGame_Item>& slot : m_items)
        if (slot) slots.push_back(slot.get());
    return slots;
}

void UIStartGamePopup::OnGameItemChange(GameItem::Type type, int) {
    // A change in coins alters what the player can afford, so every slot is refreshed; any other
    // change touches only the slots of that type.
    for (UIStartGame_Item* slot : SaleSlots())
        if (type == GameItem::Coin || slot->m_itemType() == type) slot->UpdateUI();
}

// The resets come before FillSlots, which sets some of the same state again. Listeners of an
// earlier showing are dropped here, so an opener must subscribe after this call.
void UIStartGamePopup::Init(int levelName) {
    m_onPlayButtonClickEvent.Clear();
    m_handledInitedGiftbox = false;
    _showAnimCompleted = false;
    _isLoadedRes = false;
    _isPlayButtonClick = false;
    // The selected marks have to go before new types are set: UpdateUI returns early on a selected
    // slot, which would then keep its old picture and price.
    for (UIStartGame_Item* slot : SaleSlots())
        slot->Init();
    if (UIStartGame_AwardProp* award = m_awardProp.get()) award->Init();
    // A new record rather than a cleared one: whoever still holds the shared pointer of the last
    // showing keeps its values.
    _gamePlaySettings = std::make_shared<GamPlaySettings>();
    _gamePlaySettings->m_levelName = levelName;
    if (engine::Button* explain = m_explainButton.get()) explain->SetInteractable(false);
    SetShown(m_giftboxAnimCtr.get(), false);
    if (engine::Text* title = m_levelNameText.get()) title->SetText("Level " + std::to_string(levelName));
    FillSlots();
}

void UIStartGamePopup::FillSlots() {
    if (!_gamePlaySettings) return;
    if (UITopBar* bar = TopBar()) bar->Show(true);
    const int levelName = _gamePlaySettings->m_levelName;
    LevelManager* levels = LevelManager::Instance();
    std::shared_ptr<LevelItemFullDefinition> definition = levels ? levels->LoadLevel(levelName) : nullptr;
    const std::vector<GameItem::Type> items =
        definition ? KnownItems(levelName, definition->m_gameItems) : std::vector<GameItem::Type>{};
    // An absent level manager, a level that did not load, an empty list and a list of only unknown
    // items all end here. _isLoadedRes then stays false, so OnShowAnimComplete leaves the gift box
    // alone, and the explain button stays disabled.
    if (items.empty()) {
        engine::Log::Warning("update ui fail,the level ", levelName, " unset shop prop items.");
        return;
    }
    // With two items and three slots, slots 0 and 1 are shown and slot 2 is hidden; with five
    // items and three slots, the last two items get no slot.
    const std::size_t shown = std::min(items.size(), m_items.size());
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        UIStartGame_Item* slot = m_items[i].get();
        // There may be fewer explanation rows than slots; a slot without a row is still filled.
        UIStartGame_ExplainPropItem* row =
            i < m_explainPropItems.size() ? m_explainPropItems[i].get() : nullptr;
        SetShown(slot, i < shown);
        SetShown(row, i < shown);
        if (i >= shown) continue;
        if (slot) slot->SetItemType(items[i]);
        if (row) row->SetItemType(items[i]);
    }
    // Keeps the whole list of known items, including those beyond the number of slots.
    _shopProps = items;
    m_hasShopProps = true;
    _isLoadedRes = true;
    if (_showAnimCompleted && !m_handledInitedGiftbox) UpdateGiftboxBtnAvailabled();
    if (engine::Button* explain = m_explainButton.get()) explain->SetInteractable(true);
}

// The box's own entrance waits for the popup's entrance to end, and is played only if FillSlots
// found items.
void UIStartGamePopup::OnShowAnimComplete(const UI::InOut::InOutAnimationSetInfo&, bool) {
    if (_isLoadedRes) {
        UpdateGiftboxBtnAvailabled();
        m_handledInitedGiftbox = true;
    }
    _showAnimCompleted = true;
}

void UIStartGamePopup::ShowPlayButton(bool play) {
    SetShown(m_playButton.get(), play);
    SetShown(m_getItButton.get(), !play);
}

// The buttons and the box are set from the same answer, so a locked box goes with the play button
// and a waiting box with the get-it button.
void UIStartGamePopup::UpdateGiftboxBtnAvailabled() {
    Player* player = Player::Instance();
    const bool offered = GiftboxOffered() && m_hasShopProps && !_shopProps.empty();
    const bool firstTime = offered && player && player->IsFirstOpenGiftbox();
    ShowPlayButton(!offered);
    if (UIGiftboxAnimControler* giftbox = m_giftboxAnimCtr.get()) giftbox->PlayInitAnim(!offered, firstTime);
    // Marked only when the box was really offered: a showing with a locked box does not use up the
    // first-time entrance.
    if (firstTime) player->MarkFirstOpenedGiftbox();
}

// Takes the same path as a tap on the box itself.
void UIStartGamePopup::OnGetItButtonClick() {
    ShowPlayButton(true);
    OnGiftboxClicked();
}

void UIStartGamePopup::OnGiftboxClicked() {
    // The awards are drawn when the box reports that it has opened, not at the tap. The play
    // button below returns at once, without waiting for that.
    if (UIGiftboxAnimControler* giftbox = m_giftboxAnimCtr.get())
        giftbox->PlayOpenAnim([this] { OnGiftboxOpened(); });
    PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_2);
    if (Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance())
        analytics->OnEvent(Analytics::GameAnalyticsManager::EventName::event_start_game_open_giftbox);
    ShowPlayButton(true);
}

void UIStartGamePopup::OnGiftboxOpened() {
    UIStartGame_AwardProp* award = m_awardProp.get();
    if (!award) return;
    // Init left the panel hidden. It is activated before the draw, which may start a routine on
    // it.
    award->gameObject()->SetActive(true);
    award->ShowPropAnim(SaleSlots());
}

void UIStartGamePopup::OnPlayButtonClick() {
    PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    // Set before the event, so a listener that asks m_isPlayButtonClick already gets true.
    _isPlayButtonClick = true;
    // Has to come before OnHideBySelf, which clears the listeners. Purchases are not refunded on
    // this path.
    m_onPlayButtonClickEvent.Raise(this);
    OnHideBySelf();
    if (UI::UIManager* manager = UI::UIManager::Instance()) manager->HidePopup(m_popup.get(), false);
}

// Shared by play and close. The top bar stays only in a level select scene; with no scene manager
// or no current scene it is hidden.
void UIStartGamePopup::OnHideBySelf() {
    const SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    const bool inLevelSelect =
        scenes && scenes->CurrentScene() && scenes->CurrentScene()->SceneType() == SceneInfo::Type::Level;
    if (!inLevelSelect)
        if (UITopBar* bar = TopBar()) bar->Hide(true);
    m_onPlayButtonClickEvent.Clear();
}

void UIStartGamePopup::OnHideByButton(UI::InOut::UIButton*) {
    OnHideBySelf();
}

// Once the box has been tapped the get-it button is hidden, so a later close takes the refund path
// below.
void UIStartGamePopup::OnCloseBtnClicked() {
    // A gift box still offered stands for a start: the level begins as with play.
    if (IsShown(m_getItButton.get())) {
        OnPlayButtonClick();
        return;
    }
    OnHideBySelf();
    // Each slot pays back only what a tap bought; an item granted by the gift box returns no
    // coins.
    for (UIStartGame_Item* slot : SaleSlots())
        slot->CancelObtainItem();
    PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    if (UI::UIManager* manager = UI::UIManager::Instance()) manager->HidePopup(m_popup.get(), false);
}

// The explanation takes the place of the gift box panel; OnExplainCloseBtnClicked swaps them back.
void UIStartGamePopup::OnExplainBtnClicked() {
    PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    if (engine::GameObject* panel = m_giftboxPanel.get()) panel->SetActive(false);
    if (engine::GameObject* panel = m_explainPanel.get()) panel->SetActive(true);
}

void UIStartGamePopup::OnExplainCloseBtnClicked() {
    PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    if (engine::GameObject* panel = m_giftboxPanel.get()) panel->SetActive(true);
    if (engine::GameObject* panel = m_explainPanel.get()) panel->SetActive(false);
}

// Gathers the selected sale slots and the active award slots, then sorts their items between the
// settings record and the player's inventory.
void UIStartGamePopup::CollectPreGameBooster() {
    if (!_gamePlaySettings || !_gamePlaySettings->m_preGameBooster.empty()) return;
    std::vector<UIStartGame_Item*> chosen;
    for (UIStartGame_Item* slot : SaleSlots())
        if (slot->IsSelected()) chosen.push_back(slot);
    // A pre-booster the gift box gave is granted in its sale slot as well: it counts once.
    const auto grantedInSale = [&chosen](GameItem::Type type) {
        // The list is captured by reference, so it is searched as it stands at each call, with
        // award slots already added. If the box gives a pre-booster whose sale slot was granted,
        // that sale slot is in the list, the award slot is skipped and the record gets one entry.
        return std::ranges::any_of(chosen,
                                   [type](const UIStartGame_Item* s) { return s->m_itemType() == type; });
    };
    if (UIStartGame_AwardProp* award = m_awardProp.get())
        for (const engine::Ref<UIStartGame_Item>& slot : award->m_propItems)
            if (slot && slot->gameObject()->activeSelf() && slot->m_itemType() != GameItem::None &&
                !grantedInSale(slot->m_itemType()))
                chosen.push_back(slot.get());
    Player* player = Player::Instance();
    for (UIStartGame_Item* slot : chosen) {
        const SaleItemInfo::Item* entry = StartGameSale::Entry(slot->m_itemType());
        if (!entry) continue;
        // These entries travel with the level's settings record; any other item goes into the
        // inventory, one piece for each slot.
        if (entry->m_name == GameItem::None || StartGameSale::IsPreBooster(*entry) ||
            slot->m_itemType() == GameItem::Award8) {
            _gamePlaySettings->m_preGameBooster.push_back(*entry);
        } else if (player) {
            player->m_inventory.AddItem(slot->m_itemType(), 1);
        }
    }
}

}  // namespace KelvoGame::Bubble::GameUI
