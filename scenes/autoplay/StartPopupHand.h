#pragma once
#include "engine/input/InputEvents.h"
#include "scenes/autoplay/UiFinger.h"

namespace engine {
class Component;
}

namespace KelvoGame::Bubble::GameUI {
class UIStartGamePopup;
}

namespace KelvoGame::Bubble::AutoPlay {

// The autoplayer's finger on the start popup, as a player's taps: once the popup is in place it buys
// the item it was told to (when the coins cover it), opens a gift box it is offered and waits for its
// gifts, then presses play.
class StartPopupHand {
public:
    // A new popup; `buySlot` is the sale slot to buy from, or -1 for none.
    void Reset(int buySlot);
    // One frame; true once play has been pressed.
    bool Step(engine::InputEvents& events, GameUI::UIStartGamePopup& popup);

private:
    // The next tap the popup asks for; null when it has to be waited for.
    const engine::Component* NextTarget(GameUI::UIStartGamePopup& popup);

    int m_buySlot = -1;
    bool m_pressedPlay = false;
    UiFinger m_finger;
};

}  // namespace KelvoGame::Bubble::AutoPlay
