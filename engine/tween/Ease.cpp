/*
 * Maps a progress t to an eased fraction that starts at 0 and ends at 1. EvaluateEase settles the
 * ends and the optional parameters first, then picks the curve; the bounce, elastic and back
 * families share the helpers above it. Out curves are the In curves mirrored through the centre,
 * and InOut curves join a half-size copy of each at 0.5. Back and elastic results may leave the
 * range 0 to 1, so callers must not rely on it.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;
constexpr float kInOutBackScale = 1.525f;  // keeps the overshoot of each half as large as InBack's

// Four parabolas of the same steepness, each shifted to its own low point and raised so that
// neighbours meet at 1. At t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the second, 0.5 /
// 2.75 from its centre, gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

struct Elastic {
    float amplitude;
    float period;
    float shift;  // where the sine crosses so the curve meets its end value

    // An amplitude below 1 would put asin outside its domain and give NaN, and a period of 0 would
    // divide by zero. `shift` reads the two corrected fields, so it must stay declared after them.
    // With amplitude 1 and period 0.3 it is 0.075, a quarter period, which makes In(0) = 1 and
    // Out(0) = -1.
    Elastic(float amplitudeParam, float periodParam, float defaultPeriod)
        : amplitude(amplitudeParam < 1.0f ? 1.0f : amplitudeParam),
          period(periodParam > 0.0f ? periodParam : defaultPeriod),
          shift(period / kTwoPi * std::asin(1.0f / amplitude)) {}

    // The decaying oscillation at u = t - 1 of the In curve, u <= 0.
    float In(float u) const {
        return -amplitude * std::exp2(10.0f * u) * std::sin((u - shift) * kTwoPi / period);
    }
    // The decaying oscillation of the Out curve at t >= 0, around 0.
    float Out(float t) const {
        return amplitude * std::exp2(-10.0f * t) * std::sin((t - shift) * kTwoPi / period);
    }
};

// Dips below 0 while t < s / (s + 1), then climbs to 1: with s = 1, t = 0.25 gives -0.03125 and t
// = 0.5 gives 0.
float Back(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    // The ends are exact whatever the curve's float arithmetic gives there.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // A negative parameter asks for the default, which differs by family. Zero is kept: it removes
    // the overshoot from the back curves, while Elastic raises it to 1.
    const float overshoot = overshootOrAmplitude < 0.0f ? kDefaultBackOvershoot : overshootOrAmplitude;
    const float amplitude = overshootOrAmplitude < 0.0f ? 1.0f : overshootOrAmplitude;
    // Runs from -1 to 0, so odd powers are negative: the cubic and quintic Out curves add them
    // where the even ones subtract.
    const float u = t - 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(Mathf::PI * t));
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            // The factor 2 brings both halves to 0.5 at the middle; higher powers need 4, 8 and
            // 16. For example, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f + u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f + 4.0f * u * u * u;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - u * u * u * u;
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f + u * u * u * u * u;
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f + 16.0f * u * u * u * u * u;
        case Ease::InExpo:
            return std::exp2(10.0f * u);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - u * u);
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                            : 0.5f * (1.0f + std::sqrt(1.0f - 4.0f * u * u));
        case Ease::InElastic:
            return Elastic(amplitude, period, 0.3f).In(u);
        case Ease::OutElastic:
            return 1.0f + Elastic(amplitude, period, 0.3f).Out(t);
        case Ease::InOutElastic: {
            const Elastic curve(amplitude, period, 0.45f);
            // Runs from -1 to 1, giving In its u <= 0 and Out its t >= 0. At 0 the halves meet:
            // 0.5 * 1 and 1 + 0.5 * -1.
            const float half = 2.0f * t - 1.0f;
            return t < 0.5f ? 0.5f * curve.In(half) : 1.0f + 0.5f * curve.Out(half);
        }
        case Ease::InBack:
            return Back(t, overshoot);
        case Ease::OutBack:
            return 1.0f - Back(-u, overshoot);
        case Ease::InOutBack: {
            const float s = overshoot * kInOutBackScale;
            return t < 0.5f ? 0.5f * Back(2.0f * t, s) : 1.0f - 0.5f * Back(-2.0f * u, s);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f + 0.5f * OutBounce(2.0f * t - 1.0f);
    }
    // Reached only by a value that matches no case, which then eases linearly.
    return t;
}

}  // namespace engine
