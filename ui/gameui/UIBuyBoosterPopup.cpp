/*
 * Offers one booster and exchanges coins for it in the player's inventory. The caller names the
 * item with `Init`, which also redraws the popup, and then subscribes to `m_onBuyCompleteEvent`. A
 * tap on the buy button checks the balance again, moves the coins and the item, raises the event
 * and hides the popup. Listeners last for one showing: `Init`, the hide message and disabling the
 * component all clear them. The popup's animation events bring the coin bar in and out.
 */
#include "ui/gameui/UIBuyBoosterPopup.h"

#include <algorithm>
#include <string>

#include "app/Player.h"
#include "app/ResourceManager.h"
#include "app/SaleItemInfo.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/render/ImageResources.h"
#include "engine/runtime/Log.h"
#include "engine/scene/MessageTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UITopBar.h"
#include "ui/inout/UIButton.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

using UI::InOut::UIAnimationType;

// Null when the resources or their sale list are absent; both callers also treat a missing entry
// as nothing to sell.
const SaleItemInfo::Item* InGameSale(GameItem::Type type) {
    const ResourceManager* resources = ResourceManager::Instance();
    if (!resources || !resources->m_saleItemInfo) return nullptr;
    return resources->m_saleItemInfo->GetItemByGameItemType(type, SaleItemInfo::SaleAt::InGame);
}

// Looked up at each use, inactive objects included, so that a bar that is currently switched off
// can still be found and shown.
UITopBar* TopBar() {
    return engine::Object::FindObjectOfType<UITopBar>(/*includeInactive=*/true);
}

}  // namespace

const engine::MessageTable* UIBuyBoosterPopup::messageTable() const {
    // The handler is found by this string, so it has to stay equal to the name the message is sent
    // under, even if the method is renamed.
    static const engine::MessageTable table{{{"OnHideByButton", &UIBuyBoosterPopup::OnHideByButton}}};
    return &table;
}

void UIBuyBoosterPopup::Awake() {
    m_popup = GetComponent<UI::UIPopup>();
    if (UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(*this)) {
        main->GetAnimationSet(UIAnimationType::In)
            .m_onAnimtionStartEvent.Subscribe(this, &UIBuyBoosterPopup::OnPopupIn);
        main->GetAnimationSet(UIAnimationType::Out)
            .m_onAnimtionStartEvent.Subscribe(this, &UIBuyBoosterPopup::OnPopupOut);
    }
}

void UIBuyBoosterPopup::Start() {
    if (UI::InOut::UIButton* buy = m_buyButton.get())
        buy->m_onClickEvent.Subscribe(this, &UIBuyBoosterPopup::OnBuyButtonClick);
}

void UIBuyBoosterPopup::OnDestroy() {
    if (UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(*this)) {
        main->GetAnimationSet(UIAnimationType::In)
            .m_onAnimtionStartEvent.Unsubscribe(this, &UIBuyBoosterPopup::OnPopupIn);
        main->GetAnimationSet(UIAnimationType::Out)
            .m_onAnimtionStartEvent.Unsubscribe(this, &UIBuyBoosterPopup::OnPopupOut);
    }
    if (UI::InOut::UIButton* buy = m_buyButton.get())
        buy->m_onClickEvent.Unsubscribe(this, &UIBuyBoosterPopup::OnBuyButtonClick);
}

void UIBuyBoosterPopup::OnDisable() {
    m_onBuyCompleteEvent.Clear();
}

void UIBuyBoosterPopup::OnHideByButton(UI::InOut::UIButton*) {
    m_onBuyCompleteEvent.Clear();
}

void UIBuyBoosterPopup::OnPopupIn(const UI::InOut::InOutAnimationSetInfo&, bool instant) {
    if (UITopBar* bar = TopBar()) bar->Show(instant);
}

void UIBuyBoosterPopup::OnPopupOut(const UI::InOut::InOutAnimationSetInfo&, bool instant) {
    const SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    // Without a scene manager or a current scene this is false, and the bar is hidden as it is
    // outside the level select.
    const bool inLevelSelect =
        scenes && scenes->CurrentScene() && scenes->CurrentScene()->SceneType() == SceneInfo::Type::Level;
    if (inLevelSelect) return;
    if (UITopBar* bar = TopBar()) bar->Hide(instant);
}

void UIBuyBoosterPopup::Init(GameItem::Type type) {
    _itemType = type;
    // Clears earlier listeners, so a caller must subscribe after `Init`; a listener added before
    // it would not hear of the purchase.
    m_onBuyCompleteEvent.Clear();
    UpdateUI();
}

void UIBuyBoosterPopup::UpdateUI() {
    const SaleItemInfo::Item* sale = InGameSale(_itemType);
    // With no sale the texts, icon and button keep what they showed before.
    if (!sale) {
        engine::Log::Warning("UIBuyBoosterPopup: no in-game sale of ", GameItem::ToName(_itemType));
        return;
    }
    if (engine::Text* desc = m_descText.get()) desc->SetText(sale->m_desc);
    if (engine::Image* image = m_image.get())
        image->SetSprite(engine::ImageResources::LoadSprite(sale->m_icon));
    if (engine::Text* price = m_coinText.get()) price->SetText(std::to_string(sale->m_coin));
    const Player* player = Player::Instance();
    const int coins = player ? player->m_inventory.GetItemCount(GameItem::Type::Coin) : 0;
    // Having exactly the price is enough: at a price of 100, 100 coins enable the button and 99
    // disable it. Without a player the balance counts as 0.
    if (UI::InOut::UIButton* buy = m_buyButton.get())
        if (auto* button = buy->GetComponent<engine::Button>())
            button->SetInteractable(coins >= sale->m_coin);
}

void UIBuyBoosterPopup::OnBuyButtonClick() {
    Player* player = Player::Instance();
    const SaleItemInfo::Item* sale = InGameSale(_itemType);
    if (!player || !sale) return;
    Inventory& inventory = player->m_inventory;
    const int coins = inventory.GetItemCount(GameItem::Type::Coin);
    // The balance may have changed since the button was last updated, so it is checked again; when
    // it falls short nothing is taken and the redraw disables the button.
    if (coins < sale->m_coin) {
        UpdateUI();
        return;
    }
    // With 250 coins, a price of 100 and 2 boosters held, the inventory ends at 150 coins and 3
    // boosters.
    inventory.SetItem(GameItem::Type::Coin, std::max(0, coins - sale->m_coin));
    inventory.SetItem(_itemType, std::max(0, inventory.GetItemCount(_itemType) + 1));
    // Raised after the inventory is written, so listeners read the new counts, and before the
    // popup is hidden, because disabling the component clears the listeners.
    m_onBuyCompleteEvent.Raise(this);
    if (UI::UIManager* manager = UI::UIManager::Instance()) manager->HidePopup(m_popup.get(), false);
}

}  // namespace KelvoGame::Bubble::GameUI
