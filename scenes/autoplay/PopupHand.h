#pragma once
#include "engine/input/InputEvents.h"
#include "engine/math/Vector2.h"
#include "ui/UIPopupNameType.h"

namespace engine {
class Component;
}

namespace KelvoGame::Bubble::AutoPlay {

// The autoplayer's finger on the popups: it waits until a popup has come in, then taps a button of it
// in its middle, down one frame and up the next, through the input queue as a player's finger would.
class PopupHand {
public:
    static constexpr int kFingerId = 1;  // apart from the turret's finger
    // A popup's In animation is over by then, and its buttons stand still.
    static constexpr int kSettleFrames = 45;

    // The popup has been up for kSettleFrames frames in a row; call once a frame.
    bool IsSettled(UI::UIPopupNameType name);
    // Queues a tap on the button; false when it is not shown.
    bool Tap(const engine::Component* button);
    bool m_isBusy() const { return m_stage != Stage::Idle; }
    void Step(engine::InputEvents& events);

private:
    enum class Stage { Idle, Down, Up };

    UI::UIPopupNameType m_watched = UI::UIPopupNameType::Other;
    int m_upFrames = 0;
    Stage m_stage = Stage::Idle;
    engine::Vector2 m_screen;
};

}  // namespace KelvoGame::Bubble::AutoPlay
