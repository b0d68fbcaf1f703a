#pragma once
#include "engine/input/InputEvents.h"
#include "engine/math/Vector2.h"

namespace KelvoGame::Bubble::GameUI {
class UILosePopup;
}

namespace KelvoGame::Bubble::AutoPlay {

// The autoplayer's finger on the lose popup: once the popup is in place, a tap on its button back to
// the map, as a player who leaves the level.
class LosePopupHand {
public:
    static constexpr int kFingerId = 0;

    void Reset() { m_isDown = false; }
    // One frame while the popup is up.
    void Step(engine::InputEvents& events, const GameUI::UILosePopup& popup);

private:
    bool m_isDown = false;
    engine::Vector2 m_at;
};

}  // namespace KelvoGame::Bubble::AutoPlay
