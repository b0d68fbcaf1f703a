/*
 * Keeps the look of one booster button in step with the player's inventory. UpdateState decides
 * whether the item is unlocked, and SetLock then switches the background, button, picture, count
 * and block cover together.
 */
#include "presentation/UIBooster.h"

#include "app/Player.h"
#include "app/ResourceManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace KelvoGame::Bubble::Play {

void UIBooster::UpdateState() {
    const Player* player = Player::Instance();
    if (_type != GameItem::None) {
        if (engine::Image* image = _itemImage.get())
            if (const ResourceManager* resources = ResourceManager::Instance())
                image->SetSprite(resources->getInventoryImage(_type));
        if (player && player->IsItemUnlocked(_type)) {
            SetLock(false);
            const int count = player->m_inventory.GetItemCount(_type);
            if (engine::Text* text = _countText.get()) text->SetText(count > 0 ? std::to_string(count) : "+");
            // Leaves before the lock below, which catches the remaining cases: no item type, no
            // player, or an item not yet unlocked.
            return;
        }
    }
    SetLock(true);
}

void UIBooster::SetLock(bool locked) {
    if (engine::Image* background = _backgroundImage.get())
        background->SetSprite(locked ? _lockBgSprite : _normalBgSprite);
    if (engine::Button* button = m_button.get()) button->SetInteractable(!locked);
    if (engine::Image* item = _itemImage.get()) item->SetEnabled(!locked);
    if (engine::Image* countBg = _countImageBg.get()) countBg->gameObject()->SetActive(!locked);
    // The cover has two switches: the lock toggles its game object and SetBlock the image on it,
    // so it shows only while both are on.
    if (engine::Image* block = _blockImage.get()) block->gameObject()->SetActive(!locked);
}

void UIBooster::SetBlock(bool b) {
    _blocked = b;
    if (engine::Image* block = _blockImage.get()) block->SetEnabled(b);
}

std::string UIBooster::ToString() const {
    return "[InventoryItem: type=" + GameItem::ToName(_type) + "]";
}

}  // namespace KelvoGame::Bubble::Play
