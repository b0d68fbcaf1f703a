#pragma once
#include <string>
#include <vector>

#include "engine/render/AnimatedProperty.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/AnimationEvent.h"
#include "engine/render/WrapMode.h"

namespace engine {

class GameObject;

// Curves and events over time, built in code and shared by the animations and animators that play
// it. A curve drives one property of the object at a path below the animated object ("" is the
// object itself, "Body/Eye" a grandchild by names).
class AnimationClip {
public:
    // Frame times are sums of 1/60 s: an event due at 0.1 s fires on the sixth frame, not the seventh,
    // and a clip of 0.5 s ends on the thirtieth.
    static constexpr float kTimeTolerance = 1e-4f;

    explicit AnimationClip(std::string clipName = {}) : name(std::move(clipName)) {}

    std::string name;
    WrapMode wrapMode = WrapMode::Default;

    // The later of the last key or event and the length set (for a clip that only times a state).
    float length() const;
    void SetLength(float seconds) { m_length = seconds; }

    // Replaces a curve on the same path and property.
    void SetCurve(std::string relativePath, AnimatedProperty property, AnimationCurve curve);
    void ClearCurves() { m_bindings.clear(); }
    // Kept in time order.
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return m_events; }

    // Applies every curve at clip time `time` to `root` and the objects at the curves' paths below
    // it. A path that finds no object is skipped, with a warning the first time.
    void SampleAnimation(GameObject& root, float time) const;
    // The clip time that play time `time` shows under `wrap` (Default counts as Once).
    float WrapTime(float time, WrapMode wrap) const;
    // Sends to `target` the events that play time passed going from `from` to `to`; `includeFrom`
    // takes those at `from` itself too (a start). Stops when a handler destroys `target`.
    void SendEvents(GameObject& target, float from, float to, bool includeFrom, WrapMode wrap) const;

private:
    struct Binding {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };

    std::vector<Binding> m_bindings;  // grouped by path
    std::vector<AnimationEvent> m_events;
    float m_length = 0.0f;
    mutable std::vector<std::string> m_missingPaths;  // warned about once
};

}  // namespace engine
