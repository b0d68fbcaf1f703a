/*
 * Counts combos and the super mode that a long combo starts, announcing changes through GameEvent.
 * Attached player bubbles supply the position where SetCombo shows its effect. AddCombo and
 * ResetCombo both go through SetCombo before they announce super mode.
 */
#include "rules/ComboTracker.h"

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play {

void ComboTracker::OnEnable() {
    // Keeps a repeated enable from subscribing the handlers twice.
    if (_subscribed) return;
    _subscribed = true;
    GameEvent::m_onPlayerBubbleAttachedEvent.Subscribe(this, &ComboTracker::OnPlayerBubbleAttached);
    CurrentEventManager::GetInstance().Subscribe(this, &ComboTracker::OnGameStart);
}

void ComboTracker::OnDestroy() {
    if (!_subscribed) return;
    GameEvent::m_onPlayerBubbleAttachedEvent.Unsubscribe(this, &ComboTracker::OnPlayerBubbleAttached);
    CurrentEventManager::GetInstance().Unsubscribe(this, &ComboTracker::OnGameStart);
}

void ComboTracker::OnPlayerBubbleAttached(BubbleEntity* bubble) {
    if (!bubble) return;
    // Without a root transform the previous position stays in use.
    if (engine::Transform* root = BubbleEntityExtension::GetRootTransform(*bubble))
        _lastPos = root->position();
}

// Clears the counts silently, where ResetCombo raises events.
void ComboTracker::Init() {
    _comboCount = 0;
    _superModeCount = 0;
    _isSuperMode = false;
}

void ComboTracker::SetCombo(int newCombo) {
    const int oldCombo = _comboCount;
    _comboCount = newCombo;
    GameEvent::OnComboChanged(oldCombo, newCombo);
    // A combo of 3 is the first to show the effect.
    if (m_showComboEffect && newCombo > 2)
        if (BubbleAnimationManager* animations = CachedComponent<BubbleAnimationManager>::Instance())
            animations->ShowComboEffect(_lastPos, newCombo);
}

void ComboTracker::AddCombo() {
    ++_comboCount;
    SetCombo(_comboCount);
    if (_comboCount < kSuperModeCombo) return;
    const bool wasSuperMode = _isSuperMode;
    // The call that reaches kSuperModeCombo sets 1; the next two give 2 and 3.
    _superModeCount = wasSuperMode ? _superModeCount + 1 : 1;
    _isSuperMode = true;
    GameEvent::OnSuperModeChanged(true, wasSuperMode, _superModeCount);
}

void ComboTracker::ResetCombo() {
    SetCombo(0);
    _superModeCount = 0;
    // The end of super mode is announced only if it was on.
    if (!_isSuperMode) return;
    _isSuperMode = false;
    GameEvent::OnSuperModeChanged(false, true, 0);
}

}  // namespace KelvoGame::Bubble::Play
