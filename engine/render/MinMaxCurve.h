#pragma once
#include "engine/math/Mathf.h"
#include "engine/render/AnimationCurve.h"

namespace engine {

// A particle setting that is a constant, a random pick between two constants, or a curve over the
// particle's (or the system's) normalised time, times a multiplier.
class MinMaxCurve {
public:
    enum class Mode { Constant, TwoConstants, Curve };

    MinMaxCurve(float constant = 0.0f)
        : m_mode(Mode::Constant), m_min(constant), m_max(constant) {}  // NOLINT
    MinMaxCurve(float min, float max) : m_mode(Mode::TwoConstants), m_min(min), m_max(max) {}
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : m_mode(Mode::Curve), m_max(multiplier), m_curve(std::move(curve)) {}

    Mode mode() const { return m_mode; }
    // The constant, or the upper one of two; the multiplier of a curve.
    float constant() const { return m_max; }
    float constantMin() const { return m_min; }
    float constantMax() const { return m_max; }
    const AnimationCurve& curve() const { return m_curve; }

    // `time` is normalised (0..1) for curves; `pick` in 0..1 chooses between two constants.
    float Evaluate(float time, float pick) const {
        switch (m_mode) {
            case Mode::Constant:
                return m_max;
            case Mode::TwoConstants:
                return Mathf::LerpUnclamped(m_min, m_max, pick);
            case Mode::Curve:
                return m_max * m_curve.Evaluate(time);
        }
        return m_max;
    }

private:
    Mode m_mode;
    float m_min = 0.0f;
    float m_max = 0.0f;
    AnimationCurve m_curve;
};

}  // namespace engine
