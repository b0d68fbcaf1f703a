/*
 * Connects the booster bar to three event sources: the turret's drag state hides or shows it,
 * inventory changes refresh it, and a used booster is taken from the inventory and counted. Awake
 * subscribes to all three and OnDestroy undoes it. The calls that reach the bar do nothing while
 * no bar is set.
 */
#include "presentation/BoosterBarManager.h"

#include "app/Player.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/event/play/OnComsumeInventoryItemEvent.h"
#include "presentation/BoosterUse.h"
#include "presentation/UIBoosterBar3.h"
#include "rules/shooter/BaseBubbleTurret.h"

namespace KelvoGame::Bubble::Play {

void BoosterBarManager::Awake() {
    GameEvent::m_onTurretDragStateChangeEvent.Subscribe(this, &BoosterBarManager::OnTurretDragStateChange);
    CurrentEventManager::Subscribe(this, &BoosterBarManager::OnComsumeInventoryItem);
    if (Player* player = Player::Instance()) {
        player->m_inventory.m_onGameItemChangeEvent.Subscribe(this, &BoosterBarManager::OnGameItemChange);
        // Remembers that the inventory was subscribed to, since there may have been no player at
        // this point.
        m_listensToItems = true;
    }
}

void BoosterBarManager::OnDestroy() {
    GameEvent::m_onTurretDragStateChangeEvent.Unsubscribe(this, &BoosterBarManager::OnTurretDragStateChange);
    CurrentEventManager::Unsubscribe(this, &BoosterBarManager::OnComsumeInventoryItem);
    // The player may already be gone at teardown, so its existence is checked before it is used.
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
    // A null turret counts as not dragging and brings the bar back.
    if (turret && turret->m_isDraging())
        HideAllBoosterBar();
    else
        ShowAllBoosterBar();
}

void BoosterBarManager::OnGameItemChange(GameItem::Type, int) {
    // Which item changed does not matter, as the whole bar is refreshed.
    UpdateAllBoosterBarUI();
}

void BoosterBarManager::OnComsumeInventoryItem(const Event::OnComsumeInventoryItemEvent& e) {
    // Counts only the boosters really taken; a notice for a plain bubble or an empty stock adds
    // nothing.
    if (ConsumeUsedBooster(e)) ++_usedCount;
}

}  // namespace KelvoGame::Bubble::Play
