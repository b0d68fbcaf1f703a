/*
 * Keeps one slot's item, its selected mark and the coins a tap took for it. SetItemType and
 * UpdateUI draw the slot from the sale catalogue, a tap buys or sells back, and Grant selects it
 * without payment. The mark steers the rest: while it is on, UpdateUI leaves the slot alone.
 */
#include "ui/startgame/UIStartGame_Item.h"

#include <string>

#include "app/audio/AudioManager.h"
#include "engine/render/ImageResources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/startgame/StartGameSale.h"

namespace KelvoGame::Bubble::GameUI {

void UIStartGame_Item::Start() {
    if (engine::Button* button = m_getButton.get())
        button->onClick().Subscribe(this, &UIStartGame_Item::OnGetButtonClick);
}

void UIStartGame_Item::OnDestroy() {
    if (engine::Button* button = m_getButton.get())
        button->onClick().Unsubscribe(this, &UIStartGame_Item::OnGetButtonClick);
}

engine::RectTransform* UIStartGame_Item::m_rectTransform() {
    // Looked up on first use and kept; the result is null if the transform is not a RectTransform,
    // so callers test it.
    if (!m_rect) m_rect = dynamic_cast<engine::RectTransform*>(transform());
    return m_rect.get();
}

bool UIStartGame_Item::IsSelected() const {
    const engine::Image* mark = m_selectedImg.get();
    return mark && mark->gameObject()->activeSelf();
}

void UIStartGame_Item::SetSelected(bool selected) {
    if (engine::Image* mark = m_selectedImg.get()) mark->gameObject()->SetActive(selected);
}

void UIStartGame_Item::Init() {
    _itemType = GameItem::None;
    m_paid = 0;
    m_isTapBought = false;
    // Must come before UpdateUI, which would return at once on a selected slot.
    SetSelected(false);
    if (engine::RectTransform* rect = m_rectTransform()) rect->SetAnchoredPosition({0.0f, 0.0f});
    UpdateUI();
}

void UIStartGame_Item::SetItemType(GameItem::Type type) {
    _itemType = type;
    UpdateUI();
}

void UIStartGame_Item::UpdateUI() {
    // A bought slot keeps its button usable for selling back even when the remaining coins no
    // longer cover the price, and a granted slot keeps its button closed.
    if (IsSelected()) return;
    engine::Button* button = m_getButton.get();
    if (_itemType == GameItem::None) {
        if (button) button->SetInteractable(false);
        if (engine::Image* icon = m_image.get()) icon->gameObject()->SetActive(false);
        if (engine::Text* price = m_coinCountText.get()) price->SetText("0");
        return;
    }
    const SaleItemInfo::Item* entry = StartGameSale::Entry(_itemType);
    if (!entry) return;
    if (engine::Image* icon = m_image.get()) {
        icon->SetSprite(engine::ImageResources::LoadSprite(entry->m_icon));
        icon->gameObject()->SetActive(true);
    }
    // An award slot needs only its icon; price and button concern sale slots.
    if (m_propType == PropType::AwardProp) return;
    const int price = StartGameSale::Price(*entry);
    if (engine::Text* text = m_coinCountText.get()) text->SetText(std::to_string(price));
    if (button) {
        button->gameObject()->SetActive(true);
        button->SetInteractable(StartGameSale::Coins() >= price);
    }
}

void UIStartGame_Item::OnGetButtonClick() {
    if (const SaleItemInfo::Item* entry =
            _itemType != GameItem::None ? StartGameSale::Entry(_itemType) : nullptr) {
        const int price = StartGameSale::Price(*entry);
        const int coins = StartGameSale::Coins();
        if (IsSelected()) {
            // Sold back: what was paid comes back, a free slot returns nothing.
            SetSelected(false);
            // Copied before m_paid is cleared. The sum is widened to long long, so it cannot
            // overflow int.
            const int refund = m_paid;
            m_paid = 0;
            m_isTapBought = false;
            StartGameSale::SetCoins(static_cast<long long>(coins) + refund);
        } else if (coins >= price) {
            // Selected before the coins change, so that a refresh caused by the change skips this
            // slot. With 100 coins and a price of 80, 20 remain, and an unselected slot would have
            // its button disabled.
            SetSelected(true);
            m_paid = price;
            m_isTapBought = true;
            StartGameSale::SetCoins(static_cast<long long>(coins) - price);
        }
    }
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
}

void UIStartGame_Item::CancelObtainItem() {
    if (_itemType != GameItem::None && !StartGameSale::Entry(_itemType)) return;
    // The mark alone is not enough: a granted slot is selected too, but no tap paid for it.
    if (IsSelected() && m_isTapBought) {
        StartGameSale::SetCoins(static_cast<long long>(StartGameSale::Coins()) + m_paid);
        SetSelected(false);
    }
    m_paid = 0;
    m_isTapBought = false;
    _itemType = GameItem::None;
}

// m_paid and m_isTapBought are left alone, so an item given to an unbought slot is never refunded
// as a purchase.
void UIStartGame_Item::Grant() {
    if (engine::Button* button = m_getButton.get()) button->SetInteractable(false);
    SetSelected(true);
}

}  // namespace KelvoGame::Bubble::GameUI
