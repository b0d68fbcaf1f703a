/*
 * Gives the start popup plain functions over the shared resource manager and player, and keeps no
 * state of its own. Each one copes with a missing singleton by returning null, false or 0, or by
 * doing nothing.
 */
#include "ui/startgame/StartGameSale.h"

#include <algorithm>
#include <limits>

#include "app/GameItemInfo.h"
#include "app/Player.h"
#include "app/ResourceManager.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble::GameUI::StartGameSale {

const SaleItemInfo::Item* Entry(GameItem::Type type) {
    const ResourceManager* resources = ResourceManager::Instance();
    const SaleItemInfo::Item* entry =
        resources && resources->m_saleItemInfo
            ? resources->m_saleItemInfo->GetItemByGameItemType(type, SaleItemInfo::SaleAt::PreGame)
            : nullptr;
    if (!entry) engine::Log::Error("Can't get game item type info ,type name is ", GameItem::ToName(type));
    return entry;
}

int Price(const SaleItemInfo::Item& entry) {
    // Multiplied in 64 bits, since 50000 times 50000 is already more than an int holds; the result
    // is then limited to the int range.
    const long long price = static_cast<long long>(entry.m_coin) * entry.m_count;
    return static_cast<int>(std::clamp<long long>(price, 0, std::numeric_limits<int>::max()));
}

bool IsPreBooster(const SaleItemInfo::Item& entry) {
    // None marks a row without a single item of its own, so there is nothing to look up in the
    // item catalogue.
    if (entry.m_name == GameItem::None) return true;
    const ResourceManager* resources = ResourceManager::Instance();
    const GameItemInfo::Item* info = resources ? resources->GetItemInfo(entry.m_name) : nullptr;
    // An item the catalogue does not know counts as no booster.
    return info && info->m_isPreBooster;
}

int Coins() {
    const Player* player = Player::Instance();
    return player ? player->m_inventory.GetItemCount(GameItem::Coin) : 0;
}

// Takes a wide value so that a caller can pass an unchecked sum or difference: 100 coins less a
// price of 250 arrives as -150 and is stored as 0.
void SetCoins(long long coins) {
    if (Player* player = Player::Instance())
        player->m_inventory.SetItem(GameItem::Coin, static_cast<int>(std::clamp<long long>(
                                                        coins, 0, std::numeric_limits<int>::max())));
}

}  // namespace KelvoGame::Bubble::GameUI::StartGameSale
