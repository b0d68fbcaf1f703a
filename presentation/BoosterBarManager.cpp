#include "presentation/BoosterBarManager.h"

#include "app/Player.h"
#include "app/ResourceManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "board/BubbleUtility.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/event/play/OnComsumeInventoryItemEvent.h"
#include "engine/runtime/Log.h"
#include "presentation/UIBoosterBar3.h"
#include "rules/shooter/BaseBubbleTurret.h"

namespace KelvoGame::Bubble::Play {

void BoosterBarManager::Awake() {
    GameEvent::m_onTurretDragStateChangeEvent.Subscribe(this, &BoosterBarManager::OnTurretDragStateChange);
    CurrentEventManager::Subscribe(this, &BoosterBarManager::OnComsumeInventoryItem);
    if (Player* player = Player::Instance()) {
        player->m_inventory.m_onGameItemChangeEvent.Subscribe(this, &BoosterBarManager::OnGameItemChange);
        m_listensToItems = true;
    }
}

void BoosterBarManager::OnDestroy() {
    GameEvent::m_onTurretDragStateChangeEvent.Unsubscribe(this, &BoosterBarManager::OnTurretDragStateChange);
    CurrentEventManager::Unsubscribe(this, &BoosterBarManager::OnComsumeInventoryItem);
    if (m_listensToItems && Player::HasInstance())
        Player::Instance()->m_inventory.m_onGameItemChangeEvent.Unsubscribe(
            this, &BoosterBarManager::OnGameItemChange);
}

void BoosterBarManager::InitALlBoosterBar() {
    if (UIBoosterBar3* bar = m_rightBoosterBar.get()) bar->InitBooster();
}

void BoosterBarManager::ShowAllBoosterBar() {
    if (UIBoosterBar3* bar = m_rightBoosterBar.get()) bar->Show();
}

void BoosterBarManager::HideAllBoosterBar() {
    if (UIBoosterBar3* bar = m_rightBoosterBar.get()) bar->Hide();
}

void BoosterBarManager::UpdateAllBoosterBarUI() {
    if (UIBoosterBar3* bar = m_rightBoosterBar.get()) bar->UpdateBoosterUI();
}

void BoosterBarManager::OnTurretDragStateChange(BaseBubbleTurret* turret) {
    if (turret && turret->m_isDraging())
        HideAllBoosterBar();
    else
        ShowAllBoosterBar();
}

void BoosterBarManager::OnGameItemChange(GameItem::Type, int) {
    UpdateAllBoosterBarUI();
}

void BoosterBarManager::OnComsumeInventoryItem(const Event::OnComsumeInventoryItemEvent& e) {
    GameItem::Type item = e.itemType;
    if (item == GameItem::None) item = BubbleUtility::BubbleTypeToItemType(e.bubbleType);
    if (item == GameItem::None) return;
    Player* player = Player::Instance();
    if (!player) return;
    if (player->m_inventory.GetItemCount(item) < 1) {
        // The shot was loaded while there was one; nothing is owed.
        engine::Log::Warning("a ", GameItem::ToName(item), " was used with none left; nothing is taken");
        return;
    }
    player->m_inventory.ConsumeItem(item, 1);
    ++_usedCount;
    if (item == GameItem::Coin || item == GameItem::Award10) return;
    const ResourceManager* resources = ResourceManager::Instance();
    const SaleItemInfo::Item* sale =
        resources && resources->m_saleItemInfo
            ? resources->m_saleItemInfo->GetItemByGameItemType(
                  item, static_cast<SaleItemInfo::SaleAt>(SaleItemInfo::SaleAtAny))
            : nullptr;
    Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance();
    if (!sale || !analytics) return;
    analytics->UseProp(GameItem::ToName(item), 1,
                       sale->m_count > 0 ? sale->m_coin / sale->m_count : sale->m_coin);
}

}  // namespace KelvoGame::Bubble::Play
