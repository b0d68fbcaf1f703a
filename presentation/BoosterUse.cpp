/*
 * Answers whether shooting is blocked and settles a used booster. ConsumeUsedBooster works out the
 * item, checks the stock, takes one and then reports the use to analytics. The result depends only
 * on the taking: a missing price or analytics manager skips the report and still gives true.
 */
#include "presentation/BoosterUse.h"

#include "app/Player.h"
#include "app/ResourceManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "board/BubbleUtility.h"
#include "core/CachedComponent.h"
#include "core/event/play/OnComsumeInventoryItemEvent.h"
#include "engine/runtime/Log.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble::Play {

bool IsShootingBlocked() {
    const LogicManager* logic = CachedComponent<LogicManager>::Instance();
    // Any non-zero reason blocks; without a logic manager nothing does.
    return logic && logic->m_shootLogic().m_blockReason != 0;
}

bool ConsumeUsedBooster(const Event::OnComsumeInventoryItemEvent& e) {
    GameItem::Type item = e.itemType;
    // A notice that names no item may still carry a booster's bubble kind, which is mapped to its
    // item here.
    if (item == GameItem::None) item = BubbleUtility::BubbleTypeToItemType(e.bubbleType);
    if (item == GameItem::None) return false;
    Player* player = Player::Instance();
    if (!player) return false;
    if (player->m_inventory.GetItemCount(item) < 1) {
        // The shot was loaded while there was one; nothing is owed.
        engine::Log::Warning("a ", GameItem::ToName(item), " was used with none left; nothing is taken");
        return false;
    }
    player->m_inventory.ConsumeItem(item, 1);
    // These two are taken like the others but are not reported as a used prop.
    if (item == GameItem::Coin || item == GameItem::Award10) return true;
    const ResourceManager* resources = ResourceManager::Instance();
    const SaleItemInfo::Item* sale =
        resources && resources->m_saleItemInfo
            ? resources->m_saleItemInfo->GetItemByGameItemType(
                  item, static_cast<SaleItemInfo::SaleAt>(SaleItemInfo::SaleAtAny))
            : nullptr;
    Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance();
    // The price is per piece: a sale of 3 for 90 coins reports 30. A count of zero reports the
    // whole price, which also avoids dividing by zero.
    if (sale && analytics)
        analytics->UseProp(GameItem::ToName(item), 1,
                           sale->m_count > 0 ? sale->m_coin / sale->m_count : sale->m_coin);
    return true;
}

}  // namespace KelvoGame::Bubble::Play
