#include "ui/scroll/VelocityRecorder.h"

namespace KelvoGame {

void VelocityRecorder::StartRecord() {
    m_dataList.clear();
    m_swipeType = SwipeType::None;
    m_velocity = 0.0f;
}

void VelocityRecorder::AddData(engine::Vector2 delta, float clickTime) {
    m_dataList.push_back({delta, clickTime});
    // Only the last two moves of a drag tell how it ended.
    if (m_dataList.size() > 2) m_dataList.erase(m_dataList.begin());
}

void VelocityRecorder::StopRecord() {
    if (m_dataList.empty()) return;
    engine::Vector2 sum;
    for (const Data& data : m_dataList)
        sum += data.delta;
    const float duration = m_dataList.back().clickTime - m_dataList.front().clickTime;
    // One move, or two in the same frame, have no duration to measure a speed over.
    if (duration == 0.0f) return;
    const engine::Vector2 direction = sum.normalized();
    if (engine::Vector2::Dot(direction, {1.0f, 0.0f}) >= 0.5f)
        m_swipeType = SwipeType::Right;
    else if (engine::Vector2::Dot(direction, {-1.0f, 0.0f}) >= 0.5f)
        m_swipeType = SwipeType::Left;
    else if (engine::Vector2::Dot(direction, {0.0f, 1.0f}) >= 0.5f)
        m_swipeType = SwipeType::Up;
    else
        m_swipeType = SwipeType::Down;
    m_velocity = sum.magnitude() / duration;
}

}  // namespace KelvoGame
