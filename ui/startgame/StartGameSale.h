#pragma once
#include "app/GameItem.h"
#include "app/SaleItemInfo.h"

namespace KelvoGame::Bubble::GameUI {

// What the start popup reads of the catalogues and the coins. Coins written here never go below 0.
namespace StartGameSale {

// The item's pre-game sale row; null, with the error line, when there is none.
const SaleItemInfo::Item* Entry(GameItem::Type type);
// The price of one slot: the row's price times its count.
int Price(const SaleItemInfo::Item& entry);
// A row that starts the level with something (a bundle, or an item the item catalogue marks so).
bool IsPreBooster(const SaleItemInfo::Item& entry);
int Coins();
void SetCoins(long long coins);

}  // namespace StartGameSale

}  // namespace KelvoGame::Bubble::GameUI
