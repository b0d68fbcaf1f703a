/*
 * Tap pushes a touch down at once, and the following Step calls push the touch up and count off
 * the rest.
 */
#include "scenes/autoplay/UiFinger.h"

#include "scenes/autoplay/ScreenPoint.h"

namespace KelvoGame::Bubble::AutoPlay {

void UiFinger::Tap(engine::InputEvents& events, const engine::Component& part) {
    m_at = ScreenCentreOf(part);
    events.TouchDown(kFingerId, m_at);
    m_isDown = true;
}

void UiFinger::Step(engine::InputEvents& events) {
    if (m_isDown) {
        events.TouchUp(kFingerId, m_at);
        m_isDown = false;
        // With 3 settle frames the finger is free again after four steps: the lift and three
        // counts.
        m_settle = kSettleFrames;
    } else if (m_settle > 0) {
        --m_settle;
    }
}

void UiFinger::Reset() {
    m_isDown = false;
    m_settle = 0;
}

}  // namespace KelvoGame::Bubble::AutoPlay
