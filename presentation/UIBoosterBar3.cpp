/*
 * Shows a slot for each booster the player owns, in a container that slides between a closed x of
 * 0 and an open x one container width away. Awake collects the boosters and the container, Start
 * hides the slots, and InitBooster then fills the bar and decides whether Show and Hide do
 * anything. The panel state guards both slides: it changes when a slide starts and again when the
 * tween completes. InitBooster has to run after Start, which would hide the slots it showed.
 */
#include "presentation/UIBoosterBar3.h"

#include "app/Player.h"
#include "board/BubbleUtility.h"
#include "core/GameEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "presentation/BoosterUse.h"
#include "presentation/UIBooster3.h"

namespace KelvoGame::Bubble::Play {

void UIBoosterBar3::Awake() {
    for (UIBooster3* booster : gameObject()->GetComponentsInChildren<UIBooster3>(true)) {
        m_boosterList.emplace_back(booster);
        booster->Init(*this);
    }
    // The container is the first child; if that is missing or no RectTransform, _container stays
    // null and the bar never slides.
    if (transform()->childCount() > 0)
        _container = dynamic_cast<engine::RectTransform*>(transform()->GetChild(0));
    _state = PanelState::Closed;
    _hasBooster = false;
}

void UIBoosterBar3::Start() {
    for (const engine::Ref<UIBooster3>& booster : m_boosterList)
        if (engine::RectTransform* slot = booster ? booster->m_slotTransform() : nullptr)
            slot->gameObject()->SetActive(false);
}

int UIBoosterBar3::GetBoosterCount() const {
    int shown = 0;
    for (const engine::Ref<UIBooster3>& booster : m_boosterList) {
        const engine::RectTransform* slot = booster ? booster->m_slotTransform() : nullptr;
        // Counts slots by their own active flag, so the result does not depend on whether a parent
        // is hidden.
        if (slot && slot->gameObject()->activeSelf()) ++shown;
    }
    return shown;
}

// The index runs over the whole list, hidden slots included: with five boosters and two shown,
// GetBoosterCount gives 2 while index 4 is still valid. Out of range gives null.
UIBooster3* UIBoosterBar3::GetBooster(int slotIndex) const {
    return slotIndex >= 0 && slotIndex < static_cast<int>(m_boosterList.size())
               ? m_boosterList[slotIndex].get()
               : nullptr;
}

void UIBoosterBar3::InitBooster() {
    const Player* player = Player::Instance();
    float height = 0.0f;
    bool any = false;
    for (const engine::Ref<UIBooster3>& booster : m_boosterList) {
        engine::RectTransform* slot = booster ? booster->m_slotTransform() : nullptr;
        if (!slot) continue;
        // Each slot starts hidden, so a booster used up since the last call disappears, and one
        // with no item type never shows.
        slot->gameObject()->SetActive(false);
        const GameItem::Type item = booster->GetGameItemType();
        if (item == GameItem::None || !player || player->m_inventory.GetItemCount(item) < 1) continue;
        slot->gameObject()->SetActive(true);
        booster->UpdateUI();
        // Only shown slots add to the height: two slots of 80 and a vertical padding of 20 make a
        // container 180 high.
        height += engine::LayoutUtility::GetPreferredHeight(slot);
        any = true;
    }
    if (engine::RectTransform* container = _container.get()) {
        if (const auto* group = container->GetComponent<engine::LayoutGroup>())
            height += static_cast<float>(group->padding().vertical());
        container->SetSizeDelta({container->sizeDelta().x, height});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
        container->SetAnchoredPosition({0.0f, container->anchoredPosition().y});
    }
    // A slide still running would pull the container away from the closed position just set.
    m_slide.Kill();
    _state = PanelState::Closed;
    _hasBooster = any;
}

void UIBoosterBar3::UpdateBoosterUI() {
    for (const engine::Ref<UIBooster3>& booster : m_boosterList) {
        const engine::RectTransform* slot = booster ? booster->m_slotTransform() : nullptr;
        // Only refreshes slots already shown; showing or hiding them is left to InitBooster.
        if (slot && slot->gameObject()->activeSelf()) booster->UpdateUI();
    }
}

void UIBoosterBar3::SlideTo(float x, float speed, PanelState after) {
    engine::RectTransform* container = _container.get();
    if (!container) return;
    // The third argument is a speed, not a duration: at 200 units a second a slide of 300 takes
    // 1.5 seconds, and one reversed halfway takes only the time for the distance left.
    m_slide = engine::DOAnchorPosX(container, x, speed)
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self = engine::Ref<UIBoosterBar3>(this), after] {
                      if (self) self->_state = after;
                  });
}

void UIBoosterBar3::Show() {
    if (!_hasBooster) return;
    // A closing bar turns round where it is: the slide is stopped and the state set to Closed so
    // that the check below lets it through. Calls while opening or open do nothing.
    if (_state == PanelState::Closing) {
        m_slide.Kill();
        _state = PanelState::Closed;
    }
    if (_state != PanelState::Closed) return;
    const engine::RectTransform* container = _container.get();
    // Checked before the state changes, because SlideTo starts no tween without a container and
    // nothing would then end the Openning state.
    if (!container) return;
    _state = PanelState::Openning;
    // A bar anchored at the left edge slides in to the right, one at the right edge to the left.
    const float width = container->rect().width;
    SlideTo(container->anchorMin().x != 0.0f ? width : -width, m_showSpeed, PanelState::Openned);
}

void UIBoosterBar3::Hide() {
    if (!_hasBooster) return;
    // The mirror of Show: a bar still opening counts as open, so it can slide back from where it
    // stands.
    if (_state == PanelState::Openning) {
        m_slide.Kill();
        _state = PanelState::Openned;
    }
    if (_state != PanelState::Openned) return;
    _state = PanelState::Closing;
    SlideTo(0.0f, m_hideSpeed, PanelState::Closed);
}

void UIBoosterBar3::OnBoosterClick(UIBooster3& booster) {
    if (IsShootingBlocked()) return;
    const GameItem::Type item = booster.GetGameItemType();
    const Player* player = Player::Instance();
    // An item that has run out is ignored here; this bar offers no purchase. The event's last
    // argument, the tutorial flag in the fixed bar, is always false.
    if (!player || player->m_inventory.GetItemCount(item) < 1) return;
    GameEvent::OnPlayerClickBoosterItem(item, BubbleUtility::ItemTypeToBubbleType(item), false);
}

}  // namespace KelvoGame::Bubble::Play
