#pragma once
#include <vector>

#include "engine/math/Vector2.h"

namespace KelvoGame {

// Measures a swipe from the last two moves of a drag: their direction (up to 60 degrees off the
// horizontal counts as sideways) and their speed in screen pixels a second.
class VelocityRecorder {
public:
    struct Data {
        engine::Vector2 delta;   // the pointer's move in screen pixels during one drag event
        float clickTime = 0.0f;  // unscaled time of that event, seconds
    };
    // The way the finger went.
    enum class SwipeType { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

    VelocityRecorder() { m_dataList.reserve(3); }

    void StartRecord();
    void AddData(engine::Vector2 delta, float clickTime);
    void StopRecord();

    SwipeType swipeType() const { return m_swipeType; }
    float velocity() const { return m_velocity; }

private:
    std::vector<Data> m_dataList;
    SwipeType m_swipeType = SwipeType::None;
    float m_velocity = 0.0f;
};

}  // namespace KelvoGame
