#pragma once
#include "app/GameItem.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble::Play {

class UIBaseBooster;

// A booster bar as the tutorials see it: it can be locked as a whole, ends a booster tutorial on a
// click, and lifts one booster above a tutorial's cover and puts it back.
class UIBaseBoosterBar : public engine::Behaviour {
public:
    // A locked bar takes no clicks.
    virtual void set_m_lock(bool locked) = 0;
    // Ends a running booster tutorial; true when one was running.
    virtual bool HideTutorial() = 0;
    // With `hightLight`, lifts the first booster of the type above the tutorial's cover; without, puts
    // the lifted one back. Answers the booster moved, or null.
    virtual UIBaseBooster* HighlightItem(GameItem::Type type, bool hightLight) = 0;
};

}  // namespace KelvoGame::Bubble::Play
