/*
 * Builds unlock-mark keys and decides which catalogue rows are due to the player.
 */
#include "app/GameItemUtil.h"

#include "app/Player.h"
#include "app/PreferenceKeys.h"
#include "app/ResourceManager.h"

namespace KelvoGame::Bubble {

std::string GameItemUtil::GetItemLockedKey(GameItem::Type type) {
    return std::string(PreferenceKeys::ItemUnlockPrefix) + GameItem::ToName(type);
}

// The span views the catalogue's own rows without copying them, so it must not outlive the
// catalogue.
std::span<const GameItemInfo::Item> GameItemUtil::CatalogueItems() {
    const ResourceManager* resources = ResourceManager::Instance();
    if (!resources || !resources->m_gameItemInfo) return {};
    return resources->m_gameItemInfo->GetItemList();
}

bool GameItemUtil::IsDueAt(const GameItemInfo::Item& item, int level) {
    // With unlock level 5, level 4 is too early, while 5 and above qualify.
    if (item.m_unlockLevel <= 0 || level < item.m_unlockLevel) return false;
    // Without a player nothing is due.
    const Player* player = Player::Instance();
    return player && !player->IsItemUnlocked(item.m_name);
}

}  // namespace KelvoGame::Bubble
