/*
 * Works through the start popup one tap at a time: an optional purchase, then the get-it button
 * while it can be pressed, then play. NextTarget picks the button from the popup's present state,
 * and Step presses, releases and pauses before asking again.
 */
#include "scenes/autoplay/StartPopupHand.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "scenes/autoplay/ScreenPoint.h"
#include "ui/startgame/UIGiftboxAnimControler.h"
#include "ui/startgame/UIStartGamePopup.h"
#include "ui/startgame/UIStartGame_Item.h"

namespace KelvoGame::Bubble::AutoPlay {

namespace {

bool Pressable(const engine::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->interactable();
}

}  // namespace

void StartPopupHand::Reset(int buySlot) {
    // A negative slot, or one past the popup's items, means no purchase.
    m_buySlot = buySlot;
    m_boughtCount = 0;
    m_isDown = false;
    m_pressedPlay = false;
    m_settle = 0;
}

const engine::Component* StartPopupHand::NextTarget(GameUI::UIStartGamePopup& popup) {
    if (!popup.m_showAnimCompleted() || !popup.m_isLoadedRes()) return nullptr;
    if (m_buySlot >= 0 && m_buySlot < static_cast<int>(popup.m_items.size())) {
        GameUI::UIStartGame_Item* slot = popup.m_items[m_buySlot].get();
        // Cleared before the slot is tested, so it gets one try and an unavailable item cannot
        // hold up the start.
        m_buySlot = -1;
        if (slot && !slot->IsSelected() && Pressable(slot->m_getButton.get())) {
            ++m_boughtCount;
            return slot->m_getButton.get();
        }
    }
    if (Pressable(popup.m_getItButton.get())) return popup.m_getItButton.get();
    // An opened gift box hides itself once its gifts are out.
    const GameUI::UIGiftboxAnimControler* giftbox = popup.m_giftboxAnimCtr.get();
    if (giftbox && giftbox->gameObject()->activeInHierarchy()) return nullptr;
    if (!Pressable(popup.m_playButton.get())) return nullptr;
    // Noted when play is chosen, but Step reports it only with the release, once the tap is
    // complete.
    m_pressedPlay = true;
    return popup.m_playButton.get();
}

bool StartPopupHand::Step(engine::InputEvents& events, GameUI::UIStartGamePopup& popup) {
    if (m_isDown) {
        events.TouchUp(kFingerId, m_at);
        m_isDown = false;
        m_settle = kSettleFrames;
        return m_pressedPlay;
    }
    // After play no further button is sought, and the answer stays true until Reset.
    if (m_pressedPlay) return true;
    if (m_settle > 0) {
        --m_settle;
        return false;
    }
    const engine::Component* target = NextTarget(popup);
    if (!target) return false;
    m_at = ScreenCentreOf(*target);
    events.TouchDown(kFingerId, m_at);
    m_isDown = true;
    return false;
}

}  // namespace KelvoGame::Bubble::AutoPlay
