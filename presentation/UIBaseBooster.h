#pragma once
#include "app/GameItem.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble::Play {

// One booster of a booster bar, as the bar and the tutorials see it: its item, whether it is blocked
// for now, and its look for the player's inventory.
class UIBaseBooster : public engine::Behaviour {
public:
    virtual bool m_blocked() const = 0;
    virtual void set_m_blocked(bool blocked) = 0;
    virtual GameItem::Type m_type() const = 0;
    // A blocked booster takes no clicks and shows its block cover.
    virtual void SetBlock(bool b) = 0;
    virtual void SetLock(bool locked) = 0;
    // Picture, count and lock look from the player's inventory.
    virtual void UpdateState() = 0;
};

}  // namespace KelvoGame::Bubble::Play
