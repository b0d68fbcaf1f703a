#pragma once

namespace engine {

// The easing curves of tweens: the Penner set. Every curve maps 0 to 0 and 1 to 1; Back and Elastic
// leave [0, 1] in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween runs with when it is given no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultBackOvershoot = 1.70158f;

// The eased fraction at `t` in [0, 1] (clamped). `overshootOrAmplitude` is the overshoot of the Back
// curves (default 1.70158) and the amplitude of the Elastic ones (default 1, values below 1 count as 1);
// a negative value picks the default. `period` is the Elastic period in units of the duration, 0 for the
// default (0.3, and 0.45 for InOutElastic).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = -1.0f, float period = 0.0f);

}  // namespace engine
