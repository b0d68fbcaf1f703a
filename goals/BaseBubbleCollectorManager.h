#pragma once
#include "engine/math/Bounds.h"
#include "engine/scene/Behaviour.h"
#include "goals/PanelState.h"

namespace KelvoGame::Bubble::Play {

class BubbleCollector;
class ICollectable;

// The one collector under the board, which catches what falls off it. The play screen lays it out, the
// turret stands on its bounds, the start sequence hides it during the opening scroll. The base kind has
// no size of its own and slides nowhere.
class BaseBubbleCollectorManager : public engine::Behaviour {
public:
    PanelState m_state() const { return _state; }

    // World units; the base is an empty box at the manager.
    virtual engine::Bounds GetBoundsInWorld(bool includeFront) const;
    // What the turret's layout stands the shooter on.
    virtual engine::Bounds GetCachedBoundsInWorld() const;
    // A catch zone under the manager caught something: the manager scores it and tells it.
    virtual void OnCollect(BubbleCollector* collector, ICollectable& collectable);
    virtual void LayoutCollector() {}
    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    // True when the collector lays itself out before the play screen; the turret's layout then leaves
    // the shooter where it is.
    virtual bool IsUsePreLayout() const { return false; }

protected:
    void SetState(PanelState state) { _state = state; }

private:
    PanelState _state = PanelState::Openned;
};

}  // namespace KelvoGame::Bubble::Play
