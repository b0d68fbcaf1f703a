#include "app/ResourceManager.h"

namespace KelvoGame::Bubble {

void ResourceManager::Init() {
    m_gameItemInfo = GameItemInfo::Load();
    m_saleItemInfo = SaleItemInfo::Load();
}

const GameItemInfo::Item* ResourceManager::GetItemInfo(GameItem::Type type) const {
    return m_gameItemInfo ? m_gameItemInfo->GetItemInfo(type) : nullptr;
}

std::string ResourceManager::getInventoryImage(GameItem::Type type) const {
    const GameItemInfo::Item* item = GetItemInfo(type);
    return item ? item->m_icon : std::string();
}

}  // namespace KelvoGame::Bubble
