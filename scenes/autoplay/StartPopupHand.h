#pragma once
#include "engine/input/InputEvents.h"
#include "engine/math/Vector2.h"

namespace engine {
class Component;
}

namespace KelvoGame::Bubble::GameUI {
class UIStartGamePopup;
}

namespace KelvoGame::Bubble::AutoPlay {

// The autoplayer's finger on the start popup, one pointer event a frame as a player's taps: once the
// popup is in place it buys the item it was told to (when the coins cover it), opens a gift box it is
// offered and waits for its gifts, then presses play.
class StartPopupHand {
public:
    static constexpr int kFingerId = 0;
    static constexpr int kSettleFrames = 3;  // after each tap, for the popup to answer it

    // A new popup; `buySlot` is the sale slot to buy from, or -1 for none.
    void Reset(int buySlot);
    // One frame; true once play has been pressed.
    bool Step(engine::InputEvents& events, GameUI::UIStartGamePopup& popup);
    // The items bought by a tap.
    int m_bought() const { return m_boughtCount; }

private:
    // The next tap the popup asks for; null when it has to be waited for.
    const engine::Component* NextTarget(GameUI::UIStartGamePopup& popup);

    int m_buySlot = -1;
    int m_boughtCount = 0;
    bool m_isDown = false;
    bool m_pressedPlay = false;
    int m_settle = 0;
    engine::Vector2 m_at;
};

}  // namespace KelvoGame::Bubble::AutoPlay
