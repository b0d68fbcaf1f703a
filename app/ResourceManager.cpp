/*
 * Loads both catalogues and answers item lookups from the first one, giving null at whichever step
 * has nothing to offer.
 */
#include "app/ResourceManager.h"

#include "engine/render/ImageResources.h"

namespace KelvoGame::Bubble {

void ResourceManager::Init() {
    m_gameItemInfo = GameItemInfo::Load();
    m_saleItemInfo = SaleItemInfo::Load();
}

const GameItemInfo::Item* ResourceManager::GetItemInfo(GameItem::Type type) const {
    return m_gameItemInfo ? m_gameItemInfo->GetItemInfo(type) : nullptr;
}

std::shared_ptr<engine::Sprite> ResourceManager::getInventoryImage(GameItem::Type type) const {
    const GameItemInfo::Item* item = GetItemInfo(type);
    // A row without an icon path ends here, so the sprite loader is never given an empty path.
    if (!item || item->m_icon.empty()) return nullptr;
    return engine::ImageResources::LoadSprite(item->m_icon);
}

}  // namespace KelvoGame::Bubble
