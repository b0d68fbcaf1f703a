#pragma once
#include "engine/input/InputEvents.h"
#include "engine/math/Vector2.h"

namespace engine {
class Component;
}

namespace KelvoGame::Bubble::AutoPlay {

// A finger on overlay-canvas UI: a tap is a touch down in one frame and up in the next, then a few
// frames' rest for the screen to answer it.
class UiFinger {
public:
    static constexpr int kFingerId = 0;
    static constexpr int kSettleFrames = 3;

    // Busy with a tap or resting after one.
    bool m_isBusy() const { return m_isDown || m_settle > 0; }
    // Starts a tap on the middle of the part.
    void Tap(engine::InputEvents& events, const engine::Component& part);
    // The frame's step of a tap under way.
    void Step(engine::InputEvents& events);
    void Reset();

private:
    bool m_isDown = false;
    int m_settle = 0;
    engine::Vector2 m_at;
};

}  // namespace KelvoGame::Bubble::AutoPlay
