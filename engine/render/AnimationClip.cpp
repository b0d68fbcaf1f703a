/*
 * Stores curves grouped by path and events sorted by time, and turns a play time into a pose or a
 * list of due events. Sampling visits the object at each path once, gathers the values of its
 * curves in a Pose and applies them together. Sending events works on unwrapped play time, laying
 * the clip out cycle after cycle, whereas sampling expects time already passed through WrapTime.
 * Both can run handlers that destroy the object, so they watch it through a Ref.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/IColorTarget.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {

bool Loops(WrapMode wrap) {
    return wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
}

// What the curves of one path set, applied to the object in one go.
struct Pose {
    Vector3 position;
    Vector3 scale;
    Vector3 euler;
    Color color;
    int active = -1;  // -1: no curve on it
    bool moved = false;
    bool scaled = false;
    bool turned = false;
    bool tinted = false;

    // Relies on the order of AnimatedProperty: position, scale, Euler angles, colour, then Active,
    // with the axes and channels in sequence. LocalScaleY is 4 and LocalScaleX is 3, so the axis
    // is 1, which is y. A property inserted elsewhere in the enum would shift these ranges.
    void Set(AnimatedProperty property, float v) {
        const int index = static_cast<int>(property);
        if (property <= AnimatedProperty::LocalPositionZ) {
            Axis(position, index - static_cast<int>(AnimatedProperty::LocalPositionX)) = v;
            moved = true;
        } else if (property <= AnimatedProperty::LocalScaleZ) {
            Axis(scale, index - static_cast<int>(AnimatedProperty::LocalScaleX)) = v;
            scaled = true;
        } else if (property <= AnimatedProperty::LocalEulerZ) {
            Axis(euler, index - static_cast<int>(AnimatedProperty::LocalEulerX)) = v;
            turned = true;
        } else if (property <= AnimatedProperty::ColorA) {
            float* channels[] = {&color.r, &color.g, &color.b, &color.a};
            *channels[index - static_cast<int>(AnimatedProperty::ColorR)] = v;
            tinted = true;
        } else {
            active = v > 0.5f ? 1 : 0;
        }
    }
    static float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
};

}  // namespace

float AnimationClip::length() const {
    float end = m_length;
    for (const Binding& b : m_bindings)
        end = std::max(end, b.curve.endTime());
    // Events are kept sorted, so the last one is the latest.
    if (!m_events.empty()) end = std::max(end, m_events.back().time);
    return end;
}

void AnimationClip::SetCurve(std::string relativePath, AnimatedProperty property, AnimationCurve curve) {
    for (Binding& b : m_bindings) {
        if (b.path == relativePath && b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    }
    // Searching from the back finds the last binding of the path, and base() is the place just
    // after it. With paths A, A, B a further A goes in at index 2. A path not seen before yields
    // begin() and goes to the front. Either way the groups that SampleAnimation walks stay
    // unbroken.
    const auto samePath = std::find_if(m_bindings.rbegin(), m_bindings.rend(),
                                       [&](const Binding& b) { return b.path == relativePath; });
    m_bindings.insert(samePath.base(), {std::move(relativePath), property, std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places an event after those of the same time, so they keep the order in which
    // they were added.
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

float AnimationClip::WrapTime(float time, WrapMode wrap) const {
    const float len = length();
    // A clip without length has only time 0 to show, and must not reach the wrapping below, which
    // needs a positive length.
    if (len <= 0.0f) return 0.0f;
    if (wrap == WrapMode::Loop) return Mathf::Repeat(time, len);
    if (wrap == WrapMode::PingPong) return Mathf::PingPong(time, len);
    return Mathf::Clamp(time, 0.0f, len);
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    Ref<GameObject> alive(&root);  // an active curve may switch the root itself off
    for (std::size_t first = 0; first < m_bindings.size() && alive;) {
        const std::string& path = m_bindings[first].path;
        // Finds the run of bindings that share this path, so the object is looked up and written
        // once for the whole group.
        std::size_t end = first;
        while (end < m_bindings.size() && m_bindings[end].path == path)
            ++end;

        Transform* target = path.empty() ? root.transform() : root.transform()->Find(path);
        if (!target) {
            // The list belongs to the clip, which may be shared, so a path missing under one
            // object is not reported again for another.
            if (std::find(m_missingPaths.begin(), m_missingPaths.end(), path) == m_missingPaths.end()) {
                Log::Warning("AnimationClip: '", name, "' finds no '", path, "' under '", root.name(), "'");
                m_missingPaths.push_back(path);
            }
            first = end;
            continue;
        }
        IColorTarget* colored = target->gameObject()->GetComponent<IColorTarget>();
        // Seeded with the current values, so a curve on x alone writes y and z back as they were.
        Pose pose{target->localPosition(), target->localScale(), target->localEulerAngles(),
                  colored ? colored->color() : Color::white()};
        for (std::size_t i = first; i < end; ++i)
            pose.Set(m_bindings[i].property, m_bindings[i].curve.Evaluate(time));
        if (pose.moved) target->SetLocalPosition(pose.position);
        if (pose.scaled) target->SetLocalScale(pose.scale);
        if (pose.turned) target->SetLocalEulerAngles(pose.euler);
        if (pose.tinted && colored) colored->SetColor(pose.color);
        // Activation is applied after the other values, so handlers it runs see the finished pose.
        // They may also destroy the root, which the loop tests before the next group.
        if (pose.active >= 0) target->gameObject()->SetActive(pose.active == 1);
        first = end;
    }
}

void AnimationClip::SendEvents(GameObject& target, float from, float to, bool includeFrom,
                               WrapMode wrap) const {
    if (m_events.empty()) return;
    if (to < from) std::swap(from, to);
    const float len = length();
    const bool loops = Loops(wrap) && len > 0.0f;
    // The tolerance widens the range of cycles at both ends. A looping clip of 1 s played from 0.9
    // to 1.3 covers cycles 0 and 1; without looping, cycle 0 alone is used.
    const int firstCycle =
        loops ? std::max(0, static_cast<int>(std::floor((from - kTimeTolerance) / len))) : 0;
    const int lastCycle = loops ? static_cast<int>(std::floor((to + kTimeTolerance) / len)) : 0;
    std::vector<const AnimationEvent*> due;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const float base = static_cast<float>(cycle) * len;
        // Odd ping-pong cycles run backwards, so events are visited from last to first and their
        // times mirrored. In a clip of 1 s, an event at 0.2 falls at 1 + (1 - 0.2) = 1.8 in cycle
        // 1.
        const bool backwards = wrap == WrapMode::PingPong && cycle % 2 == 1;
        for (std::size_t i = 0; i < m_events.size(); ++i) {
            const AnimationEvent& e = m_events[backwards ? m_events.size() - 1 - i : i];
            const float at = base + (backwards ? len - e.time : e.time);
            // The start is normally excluded and the end included, so forward steps that share a
            // boundary do not both send its event: one at 0.2 goes with the step from 0.1 to 0.2,
            // not with 0.2 to 0.3.
            const bool afterFrom = includeFrom ? at >= from - kTimeTolerance : at > from + kTimeTolerance;
            if (afterFrom && at <= to + kTimeTolerance) due.push_back(&e);
        }
    }
    Ref<GameObject> alive(&target);
    for (const AnimationEvent* e : due) {
        // Tested before every event, because the handler of the previous one may have destroyed
        // the target.
        if (!alive) return;
        if (!target.SendMessage(e->functionName, e->parameter)) {
            Log::Warning("AnimationEvent '", e->functionName, "' of clip '", name, "' has no receiver on '",
                         target.name(), "'");
        }
    }
}

}  // namespace engine
