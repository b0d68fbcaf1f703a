#pragma once

namespace engine {

// An engine service plugged into the frame loop (physics, input, tweens, layout, rendering,
// pools, the host bridge). Each hook runs at its place in World::Frame, systems in the order
// they were added; a system overrides only the phases it takes part in.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    virtual void OnHostMessages() {}  // (1) messages from the host, between frames
    virtual void OnPhysicsStep() {}   // (2) each fixed step, after FixedUpdate: step, then contact notices
    virtual void OnInput() {}         // (3) backend events become input state and pointer events
    virtual void OnAnimate() {}       // (6) tweens, clip animations, animators, skeletons, particles
    virtual void OnLayout() {}        // (7) after LateUpdate: UI layout rebuild
    virtual void OnRender() {}        // (8) draw
    virtual void OnEndOfFrame() {}    // (9) after destruction: recycled pool items go back
};

}  // namespace engine
