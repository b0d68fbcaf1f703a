#pragma once
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/math/Vector2.h"
#include "scenes/autoplay/AimChooser.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}

namespace KelvoGame::Bubble::AutoPlay {

// The autoplayer's finger on the turret. It tells when the turret would take a shot, lists the aims it
// can foresee (a fan of directions across the aim cone, each flown by the shooting code's own
// prediction), and plays a chosen aim as a player does: down on the turret, a drag out to the aim, the
// release, one pointer event a frame through the input queue. A press the turret did not take is
// lifted and tried again at the next place.
class TurretHand {
public:
    static constexpr int kFanDirections = 81;
    // Degrees kept clear of the cone's edges, where a touch would no longer count as an aim.
    static constexpr float kConeMargin = 1.0f;
    static constexpr int kDragMoves = 3;
    static constexpr int kFingerId = 0;

    // The play scene is running, no block bit is set, the turret would take a press and the front
    // slot holds a bubble ready to leave.
    static bool CanShoot() { return !Blocker(); }
    // What keeps the turret from taking a shot now, in words; null when nothing does.
    static const char* Blocker();
    // The bubble that the next shot fires, and the one loaded behind it.
    static BubbleEntity* FrontBubble();
    static BubbleEntity* SecondBubble();
    // Every direction of the fan whose shot would attach, with the cell it would take.
    static void PredictFan(std::vector<AimChooser::Candidate>& out);

    // Queues the gesture of a shot along `dir`; false when the turret or the camera is missing or the
    // aim leaves the play area.
    bool Begin(engine::Vector2 dir);
    // Queues a tap on the turret, which swaps the two loaded bubbles; false without a turret or camera.
    bool Tap();
    bool m_isBusy() const { return m_next < m_steps.size(); }
    // Pushes the gesture's next pointer event.
    void Step(engine::InputEvents& events);
    // A gesture cut short lifts its finger, so the pointer is not left pressed.
    void Cancel(engine::InputEvents& events);

private:
    struct Touch {
        engine::InputEvents::Type type;
        engine::Vector2 screen;
    };

    // The gesture from the current press place.
    void Lay();

    std::vector<engine::Vector2> m_presses;  // screen places to press, in the order tried
    std::size_t m_press = 0;
    bool m_isTap = false;  // down and up in one place, no drag
    engine::Vector2 m_aimScreen;
    std::vector<Touch> m_steps;
    std::size_t m_next = 0;
};

}  // namespace KelvoGame::Bubble::AutoPlay
