/*
 * Keeps a fixed set of boosters in step with the player's inventory and turns clicks on them into
 * booster events. Awake gathers the boosters and wires their buttons, Start subscribes to game
 * start, item use and inventory changes, and OnDestroy undoes both. A click on an owned item
 * raises the event; otherwise it starts ShowReplenishment, which comes back to OnBoosterClick
 * after a purchase. HighlightItem moves one booster at a time to another parent and has to be
 * called with false before the next lift.
 */
#include "presentation/UIBoosterBar.h"

#include "app/Player.h"
#include "board/BubbleUtility.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/event/play/OnComsumeInventoryItemEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "presentation/BoosterUse.h"
#include "presentation/UIBooster.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UIBuyBoosterPopup.h"

namespace KelvoGame::Bubble::Play {

void UIBoosterBar::Awake() {
    for (UIBooster* booster : gameObject()->GetComponentsInChildren<UIBooster>(true)) {
        _boosters.emplace_back(booster);
        engine::Button* button = booster->m_button.get();
        // A booster with no button stays in the list and is still refreshed; it just gets no
        // click.
        if (!button) continue;
        // The handler is stored beside its button because OnDestroy needs the same one to
        // unsubscribe. It calls the bar only while both Refs are still set.
        auto click = engine::Event<>::Handler::FromCallable(
            [bar = engine::Ref<UIBoosterBar>(this), target = engine::Ref<UIBooster>(booster)] {
                if (bar && target) bar->OnBoosterClick(*target);
            });
        button->onClick().Subscribe(click);
        _clicks.emplace_back(button, click);
    }
}

void UIBoosterBar::Start() {
    CurrentEventManager::Subscribe(this, &UIBoosterBar::OnGameStart);
    CurrentEventManager::Subscribe(this, &UIBoosterBar::OnComsumeInventoryItem);
    // The player is remembered so that OnDestroy unsubscribes from the same inventory, whatever
    // Player::Instance() returns by then.
    m_player = Player::Instance();
    if (Player* player = m_player.get())
        player->m_inventory.m_onGameItemChangeEvent.Subscribe(this, &UIBoosterBar::OnGameItemChange);
    _subscribed = true;
}

void UIBoosterBar::OnDestroy() {
    for (auto& [button, click] : _clicks)
        if (button) button->onClick().Unsubscribe(click);
    // The clicks are wired in Awake and the rest in Start, so a bar destroyed before Start has
    // only the clicks to undo.
    if (!_subscribed) return;
    CurrentEventManager::Unsubscribe(this, &UIBoosterBar::OnGameStart);
    CurrentEventManager::Unsubscribe(this, &UIBoosterBar::OnComsumeInventoryItem);
    if (Player* player = m_player.get())
        player->m_inventory.m_onGameItemChangeEvent.Unsubscribe(this, &UIBoosterBar::OnGameItemChange);
}

void UIBoosterBar::UpdateAllStates() {
    for (const engine::Ref<UIBooster>& booster : _boosters)
        if (booster) booster->UpdateState();
}

void UIBoosterBar::OnGameStart(const Event::OnGameStartEvent&) {
    for (const engine::Ref<UIBooster>& booster : _boosters)
        if (booster) {
            // Lifts the block OnBoosterClick puts on the bottle, before the refresh, so that the
            // refresh works on the unblocked state.
            booster->SetBlock(false);
            booster->UpdateState();
        }
}

void UIBoosterBar::OnComsumeInventoryItem(const Event::OnComsumeInventoryItemEvent& e) {
    // The used booster is dealt with first, so that the refresh reads the inventory as it stands
    // afterwards.
    ConsumeUsedBooster(e);
    UpdateAllStates();
}

void UIBoosterBar::OnGameItemChange(GameItem::Type, int) {
    UpdateAllStates();
}

void UIBoosterBar::set_m_lock(bool locked) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetInteractable(!locked);
}

bool UIBoosterBar::HideTutorial() {
    // The play scene runs no booster tutorial that waits for a click on the bar: its booster
    // tutorials are popups, which end by their own touch.
    return false;
}

UIBooster* UIBoosterBar::GetUIBoosterByGameItemType(GameItem::Type type) {
    for (const engine::Ref<UIBooster>& booster : _boosters) {
        if (!booster) continue;
        if (booster->m_type() == type) return booster.get();
        booster->UpdateState();
    }
    return nullptr;
}

void UIBoosterBar::OnBoosterClick(UIBooster& booster) {
    if (booster.m_blocked() || IsShootingBlocked()) return;
    const bool fromTutorial = HideTutorial();
    const GameItem::Type type = booster.m_type();
    const Player* player = Player::Instance();
    // No player counts as owning nothing: both cases lead to the offer and raise no event.
    if (!player || player->m_inventory.GetItemCount(type) <= 0) {
        StartRoutine(ShowReplenishment(type, true));
        return;
    }
    // The bottle is used once a game; the next start frees it.
    if (type == GameItem::MagicBottle) booster.SetBlock(true);
    GameEvent::OnPlayerClickBoosterItem(type, BubbleUtility::ItemTypeToBubbleType(type), fromTutorial);
}

engine::Routine UIBoosterBar::ShowReplenishment(GameItem::Type type, bool useAfterBuy) {
    UI::UIManager* manager = UI::UIManager::Instance();
    engine::Ref<UI::UIPopup> popup =
        manager ? manager->PushPopup(UI::UIPopupNameType::BuyBooster, false, false) : nullptr;
    if (!popup) {
        engine::Log::Warning("UIBoosterBar: no buy-booster popup to offer ", GameItem::ToName(type), " in");
        co_return;
    }
    if (auto* buy = popup->GetComponent<GameUI::UIBuyBoosterPopup>()) buy->Init(type);
    // The popup is polled once a frame until it is hidden or gone; the Ref is tested first because
    // the popup may be destroyed while the routine waits.
    while (popup && popup->gameObject()->activeInHierarchy())
        co_yield engine::Wait::NextFrame;
    const Player* player = Player::Instance();
    // Whether something was bought is read from the inventory. With a count still at 0 the routine
    // ends here, so closing the popup without buying does not make OnBoosterClick open it again.
    if (!useAfterBuy || !player || player->m_inventory.GetItemCount(type) <= 0) co_return;
    if (UIBooster* booster = GetUIBoosterByGameItemType(type)) OnBoosterClick(*booster);
}

UIBaseBooster* UIBoosterBar::HighlightItem(GameItem::Type type, bool hightLight) {
    if (!hightLight) {
        UIBooster* lifted = _curHighlightBooster.get();
        if (!lifted) return nullptr;
        auto* rect = static_cast<engine::RectTransform*>(lifted->transform());
        // Back in its slot the booster is stretched over the whole parent: anchors from 0 to 1
        // with a zero size delta give it exactly the slot's size.
        rect->SetParent(_highlightHome.get(), false);
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        _curHighlightBooster = nullptr;
        _highlightHome = nullptr;
        return lifted;
    }
    // A second lift is refused, as it would overwrite _highlightHome and the first booster could
    // not go back.
    if (_curHighlightBooster) {
        engine::Log::Error("error");
        return nullptr;
    }
    UIBooster* booster = GetUIBoosterByGameItemType(type);
    if (!booster || !_highlightRoot) return nullptr;
    auto* rect = static_cast<engine::RectTransform*>(booster->transform());
    // Position, size and parent are read before the move, since the new parent and anchors change
    // what they return.
    const engine::Vector3 world = rect->position();
    const engine::Vector2 size{rect->rect().width, rect->rect().height};
    _curHighlightBooster = booster;
    _highlightHome = rect->parent();
    rect->SetParent(_highlightRoot.get(), true);
    // With both anchors at one point the size delta is the size itself, so a 100 by 120 booster
    // keeps 100 by 120 whatever the new parent measures. Moving the anchors can shift the booster,
    // hence the world position is set last.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetPosition(world);
    return booster;
}

}  // namespace KelvoGame::Bubble::Play
