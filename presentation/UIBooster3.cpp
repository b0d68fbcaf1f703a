/*
 * Shows one inventory item as a button with a count and passes its clicks to the bar that owns it.
 * Init stores the bar and hooks up the button; SetGameItemType then picks the item and refreshes
 * the look.
 */
#include "presentation/UIBooster3.h"

#include <string>

#include "app/Player.h"
#include "app/ResourceManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/UIBoosterBar3.h"

namespace KelvoGame::Bubble::Play {

engine::RectTransform* UIBooster3::m_slotTransform() const {
    engine::Transform* parent = transform()->parent();
    // Null for a root object and also for a parent that is not a RectTransform, so callers have to
    // check.
    return parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
}

void UIBooster3::Init(UIBoosterBar3& bar) {
    _boosterBar = &bar;
    // Each call subscribes, and OnDestroy has a single matching Unsubscribe, so Init is meant to
    // run once per booster.
    if (engine::Button* button = m_button.get()) button->onClick().Subscribe(this, &UIBooster3::OnClick);
}

void UIBooster3::OnDestroy() {
    if (engine::Button* button = m_button.get()) button->onClick().Unsubscribe(this, &UIBooster3::OnClick);
}

void UIBooster3::OnClick() {
    if (UIBoosterBar3* bar = _boosterBar.get()) bar->OnBoosterClick(*this);
}

void UIBooster3::SetGameItemType(GameItem::Type type) {
    _itemType = type;
    UpdateUI();
}

void UIBooster3::UpdateUI() {
    // Without an item the widgets are left as they are.
    if (_itemType == GameItem::None) return;
    const Player* player = Player::Instance();
    // A missing player counts as zero, which shows "0" and makes the button unclickable.
    const int count = player ? player->m_inventory.GetItemCount(_itemType) : 0;
    if (engine::Button* button = m_button.get()) button->SetInteractable(count > 0);
    if (engine::Text* text = m_count.get()) text->SetText(std::to_string(count));
    if (engine::Image* image = m_image.get())
        if (const ResourceManager* resources = ResourceManager::Instance())
            image->SetSprite(resources->getInventoryImage(_itemType));
}

}  // namespace KelvoGame::Bubble::Play
