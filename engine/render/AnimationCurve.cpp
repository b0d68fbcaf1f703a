/*
 * Builds keyframe curves and reads a value from them at a time. Keys enter through AddKey, which
 * keeps m_keys sorted with one key per time; Evaluate depends on that order for its binary search
 * and on the distinct times for a span above zero. The factories differ in the slopes they leave
 * on the keys, and those slopes decide how Evaluate moves between two neighbours.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value}, {timeEnd, value}};
}

AnimationCurve AnimationCurve::Linear(std::initializer_list<Vector2> points) {
    AnimationCurve curve;
    for (Vector2 p : points)
        curve.AddKey({p.x, p.y});
    std::vector<Keyframe>& keys = curve.m_keys;
    // Slopes are set only after the keys are sorted, so the points may come in any order. Giving
    // both ends of a segment its own slope turns the cubic into a straight line: from (0, 0) to
    // (2, 4) the slope is 2, and at time 1 the terms are 0 + 0.5 + 2 - 0.5 = 2.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i].time;
        const float slope = span > 0.0f ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return curve;
}

AnimationCurve AnimationCurve::Steps(std::initializer_list<Vector2> points) {
    AnimationCurve curve;
    for (Vector2 p : points)
        curve.AddKey({p.x, p.y, Mathf::Infinity, Mathf::Infinity});
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // The keys keep their default slopes of 0, which makes both ends flat.
    return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time) {
        *at = key;
    } else {
        m_keys.insert(at, key);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The two returns above leave a time strictly between the ends, so there is a key on either
    // side of it.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Must come before the polynomial, where an infinite slope times a zero weight would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * span * a.outTangent +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
