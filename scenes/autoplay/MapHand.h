#pragma once
#include <deque>
#include <optional>

#include "engine/input/InputEvents.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace KelvoGame::Bubble::AutoPlay {

// The autoplayer's finger on the way to a level, one pointer event a frame as a player's: on the main
// menu it taps play; on the level select, once the screen has opened, it taps away what stands in the
// way (a new item's popup, the start of another level), drags the map until the level's icon is well
// inside the screen and taps the icon. As a test aid, a level still locked when its turn comes is
// opened first, as a run that starts further on opens the levels before its first.
class MapHand {
public:
    static constexpr int kFingerId = 0;
    static constexpr int kSettleFrames = 40;  // after a tap, for a popup to come or go
    static constexpr int kQuietFrames = 12;   // the screen stands still this long before a tap
    static constexpr int kDragMoves = 16;
    static constexpr int kDragHold = 6;      // the finger rests before it lifts, so the map does not glide
    static constexpr float kBand = 0.3f;     // the icon must stand this far in from the top and bottom
    static constexpr float kEndBand = 0.1f;  // near an end of the map, where it cannot come further in

    enum class State { Walking, AtStart, Lost };

    void Reset(int level);
    // One frame; AtStart once the level's start popup is up, Lost when the level has no icon.
    State Step(engine::InputEvents& events);

private:
    void Tap(engine::Vector2 at);
    void Drag(engine::Vector2 from, engine::Vector2 to);
    State OnMenu();
    State OnLevelSelect();
    bool ScreenIsQuiet();

    // A touch, or the back key going down or up.
    struct Touch {
        engine::InputEvents::Type type;
        engine::Vector2 at;
    };

    int m_level = 0;
    std::deque<Touch> m_touches;
    int m_settle = 0;
    int m_quietFrames = 0;
    std::optional<float> m_lastIconY;  // where the icon stood before the last drag, on the screen
};

}  // namespace KelvoGame::Bubble::AutoPlay
