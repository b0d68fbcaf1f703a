/*
 * Times how long a popup has been up and taps its buttons. Tap only fixes the point and arms the
 * stage; Step sends the events, one a call, so it must go on being called until the hand is idle.
 */
#include "scenes/autoplay/PopupHand.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace KelvoGame::Bubble::AutoPlay {

bool PopupHand::IsSettled(UI::UIPopupNameType name) {
    const UI::UIManager* popups = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr;
    const UI::UIPopup* popup = popups ? popups->GetPopupByName(name) : nullptr;
    const bool up = popup && popup->gameObject()->activeSelf();
    // Asking about another popup starts the count again, so only one popup can be timed at once;
    // the answer turns true on the 45th frame in a row.
    if (name != m_watched || !up) m_upFrames = 0;
    m_watched = name;
    if (up) ++m_upFrames;
    return m_upFrames >= kSettleFrames;
}

bool PopupHand::Tap(const engine::Component* button) {
    if (!button || !button->gameObject()->activeInHierarchy()) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(button->transform());
    if (!rect) return false;
    std::array<engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // The popup canvases are screen overlays: their world units are screen pixels.
    m_screen = {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    m_stage = Stage::Down;
    // The popup must settle anew before the next tap, as this one may change what it shows.
    m_upFrames = 0;
    return true;
}

void PopupHand::Step(engine::InputEvents& events) {
    switch (m_stage) {
        case Stage::Down:
            events.TouchDown(kFingerId, m_screen);
            m_stage = Stage::Up;
            break;
        case Stage::Up:
            events.TouchUp(kFingerId, m_screen);
            m_stage = Stage::Idle;
            break;
        case Stage::Idle:
            break;
    }
}

}  // namespace KelvoGame::Bubble::AutoPlay
