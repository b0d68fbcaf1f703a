/*
 * Turns the first click on a booster into its tutorial popup. From Awake to OnDestroy one instance
 * holds the static reference and a subscription to the booster click event. Each click is mapped
 * to a popup, checked against the player's record of popups already shown, and then entered in
 * that record.
 */
#include "goals/TutorialManager.h"

#include "app/Player.h"
#include "core/GameEvent.h"
#include "engine/runtime/Log.h"
#include "ui/UIManager.h"

namespace KelvoGame::Bubble::Play {

void TutorialManager::Awake() {
    if (s_instance) {
        engine::Log::Error("bug");
        return;
    }
    s_instance = this;
    m_registered = true;
    GameEvent::m_onPlayerClickBoosterItem.Subscribe(this, &TutorialManager::OnPlayerClickInventoryItem);
}

void TutorialManager::OnDestroy() {
    // An instance that found another one in Awake never subscribed, so it must leave the static
    // reference to the one that did.
    if (!m_registered) return;
    GameEvent::m_onPlayerClickBoosterItem.Unsubscribe(this, &TutorialManager::OnPlayerClickInventoryItem);
    s_instance = nullptr;
}

UI::UIPopupNameType TutorialManager::GameTypeToTutorialPopupType(GameItem::Type gameItem) {
    switch (gameItem) {
        case GameItem::RainbowBuble:
            return UI::UIPopupNameType::Toturial5;
        case GameItem::FireBubble:
            return UI::UIPopupNameType::Toturial7;
        case GameItem::BombBubble:
            return UI::UIPopupNameType::Toturial6;
        case GameItem::AimingLine:
            return UI::UIPopupNameType::Toturial3;
        case GameItem::Shield:
            return UI::UIPopupNameType::Toturial4;
        default:
            return UI::UIPopupNameType::Other;
    }
}

void TutorialManager::OnPlayerClickInventoryItem(GameItem::Type gameItem, BubbleType::Type, bool) {
    const UI::UIPopupNameType popup = GameTypeToTutorialPopupType(gameItem);
    Player* player = Player::Instance();
    // Other marks an item without a tutorial. With no player there is no record to check, so
    // nothing is shown.
    if (popup == UI::UIPopupNameType::Other || !player || player->ToturialTypeShowed(popup)) return;
    if (UI::UIManager* manager = UI::UIManager::Instance()) manager->ShowPopup(popup, false);
    player->MarkToturialTypeShowed(popup);
}

}  // namespace KelvoGame::Bubble::Play
