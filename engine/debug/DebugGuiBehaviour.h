#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

class DebugGui;

// A behaviour that draws on the debug screen: OnGUI runs once a frame, at the render phase, while
// it is active and enabled, in the order such behaviours were made. It needs no registration.
class DebugGuiBehaviour : public Behaviour {
protected:
    DebugGuiBehaviour();

private:
    friend class DebugGuiSystem;
    virtual void OnGUI(DebugGui& gui) = 0;
};

}  // namespace engine
