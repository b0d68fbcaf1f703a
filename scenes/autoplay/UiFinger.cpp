#include "scenes/autoplay/UiFinger.h"

#include <array>

#include "engine/ui/RectTransform.h"

namespace KelvoGame::Bubble::AutoPlay {

void UiFinger::Tap(engine::InputEvents& events, const engine::Component& part) {
    // The world points of an overlay canvas are screen points.
    std::array<engine::Vector3, 4> corners;
    static_cast<const engine::RectTransform*>(part.transform())->GetWorldCorners(corners);
    m_at = {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    events.TouchDown(kFingerId, m_at);
    m_isDown = true;
}

void UiFinger::Step(engine::InputEvents& events) {
    if (m_isDown) {
        events.TouchUp(kFingerId, m_at);
        m_isDown = false;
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
