/*
 * Fills an explanation row with the pictures that the sale catalogue names for its item type.
 * SetItemType stores the type and UpdateUI loads the pictures; a type without a catalogue entry
 * leaves the row as it was.
 */
#include "ui/startgame/UIStartGame_ExplainPropItem.h"

#include <string>

#include "engine/render/ImageResources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/startgame/StartGameSale.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

void ShowAtOwnSize(engine::Image* image, const std::string& path) {
    if (!image || path.empty()) return;
    std::shared_ptr<engine::Sprite> sprite = engine::ImageResources::LoadSprite(path);
    // A sprite that failed to load is still set, so the previous item's picture does not remain.
    // Only the resizing is skipped; a sprite of 1.5 by 0.8 world units gets a size of 150 by 80.
    image->SetSprite(sprite);
    if (!sprite) return;
    const engine::Vector3 size = sprite->bounds().size();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform()))
        rect->SetSizeDelta({size.x * kCanvasUnitsPerWorldUnit, size.y * kCanvasUnitsPerWorldUnit});
}

}  // namespace

void UIStartGame_ExplainPropItem::SetItemType(GameItem::Type type) {
    _itemType = type;
    UpdateUI();
}

void UIStartGame_ExplainPropItem::UpdateUI() {
    const SaleItemInfo::Item* entry = StartGameSale::Entry(_itemType);
    if (!entry) return;
    ShowAtOwnSize(m_propImg.get(), entry->m_icon);
    ShowAtOwnSize(m_propTitleImg.get(), entry->m_titleSprite);
    ShowAtOwnSize(m_propDescImg.get(), entry->m_descSprite);
}

}  // namespace KelvoGame::Bubble::GameUI
