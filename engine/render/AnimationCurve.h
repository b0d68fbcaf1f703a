#pragma once
#include <initializer_list>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// One key of a curve: a value at a time, and the slopes on either side of it. An infinite slope
// holds the key's value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A value over time through keys, smooth between them (cubic Hermite); before the first key and
// after the last it holds their values. With no key it is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Straight lines through (time, value) points.
    static AnimationCurve Linear(std::initializer_list<Vector2> points);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
        return Linear({{timeStart, valueStart}, {timeEnd, valueEnd}});
    }
    // Each point's value held until the next point: for on/off curves.
    static AnimationCurve Steps(std::initializer_list<Vector2> points);
    // Starts and ends flat.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Keeps the keys in time order; a key at the time of another replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return m_keys; }
    bool empty() const { return m_keys.empty(); }
    // The time of the last key, 0 without keys.
    float endTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace engine
