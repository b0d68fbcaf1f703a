/*
 * Keeps a coin text in step with the player's inventory and plays the bar's In and Out animations
 * on request. Following starts once the kernel is loaded, either from the event or straight from
 * Start, and both ways run through the same handler. From then on the inventory's change event
 * updates the text, while Show also reads the count afresh.
 */
#include "ui/gameui/UITopBar.h"

#include <string>

#include "app/GameApp.h"
#include "app/Player.h"
#include "core/CachedComponent.h"
#include "core/GameEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

using UI::InOut::UIAnimationType;

}  // namespace

void UITopBar::Start() {
    GameEvent::m_onkernelLoadedEvent.Subscribe(this, &UITopBar::OnKernelLoaded);
    // The kernel is loaded long before any content scene's bar starts: waiting for the notice would
    // leave the bar on stale coins for the whole visit.
    if (const GameApp* app = CachedComponent<GameApp>::Instance(); app && app->m_isKernelLoaded)
        OnKernelLoaded();
}

void UITopBar::OnDestroy() {
    GameEvent::m_onkernelLoadedEvent.Unsubscribe(this, &UITopBar::OnKernelLoaded);
    // The inventory is touched only if the subscription was made and the player still exists.
    if (m_following && Player::HasInstance())
        Player::Instance()->m_inventory.m_onGameItemChangeEvent.Unsubscribe(this,
                                                                            &UITopBar::OnGameItemChange);
}

void UITopBar::OnKernelLoaded() {
    ShowCoins();
    Player* player = Player::Instance();
    // Guards against a second subscription, as Start may call this directly and the event may
    // still come later. A run without a player leaves m_following false, so a later run can try
    // again.
    if (m_following || !player) return;
    player->m_inventory.m_onGameItemChangeEvent.Subscribe(this, &UITopBar::OnGameItemChange);
    m_following = true;
}

void UITopBar::OnGameItemChange(GameItem::Type type, int count) {
    // The count is written as it comes, so it is taken as the new total: 120 shows "120".
    if (type != GameItem::Type::Coin) return;
    if (engine::Text* text = m_coinText.get()) text->SetText(std::to_string(count));
}

void UITopBar::ShowCoins() {
    engine::Text* text = m_coinText.get();
    const Player* player = Player::Instance();
    if (text && player) text->SetText(std::to_string(player->m_inventory.GetItemCount(GameItem::Type::Coin)));
}

void UITopBar::Show(bool instant) {
    UI::InOut::UIInOutAnimation* animation = m_topBarAnim.get();
    if (!animation || animation->IsAnimating(UIAnimationType::In) ||
        animation->gameObject()->activeInHierarchy())
        return;
    animation->StopAnimation(UIAnimationType::Out, true);
    ShowCoins();
    animation->PlayAnimation(UIAnimationType::In, instant);
}

void UITopBar::Hide(bool instant) {
    UI::InOut::UIInOutAnimation* animation = m_topBarAnim.get();
    // A bar that is still coming in but already active passes this test; its In animation is then
    // stopped before Out starts.
    if (!animation || animation->IsAnimating(UIAnimationType::Out) ||
        !animation->gameObject()->activeInHierarchy())
        return;
    animation->StopAnimation(UIAnimationType::In, true);
    animation->PlayAnimation(UIAnimationType::Out, instant);
}

}  // namespace KelvoGame::Bubble::GameUI
