#pragma once
#include "engine/math/Color.h"
#include "engine/render/Gradient.h"

namespace engine {

// A particle colour that is one colour, a random blend of two, or a gradient over normalised time.
class MinMaxGradient {
public:
    enum class Mode { Color, TwoColors, Gradient };

    MinMaxGradient(Color color = Color::white())  // NOLINT(google-explicit-constructor)
        : m_mode(Mode::Color), m_min(color), m_max(color) {}
    MinMaxGradient(Color min, Color max) : m_mode(Mode::TwoColors), m_min(min), m_max(max) {}
    MinMaxGradient(engine::Gradient gradient)  // NOLINT(google-explicit-constructor)
        : m_mode(Mode::Gradient), m_gradient(std::move(gradient)) {}

    Mode mode() const { return m_mode; }
    // The colour, or the second of two.
    Color color() const { return m_max; }
    const engine::Gradient& gradient() const { return m_gradient; }

    Color Evaluate(float time, float pick) const {
        switch (m_mode) {
            case Mode::Color:
                return m_max;
            case Mode::TwoColors:
                return Color::Lerp(m_min, m_max, pick);
            case Mode::Gradient:
                return m_gradient.Evaluate(time);
        }
        return m_max;
    }

private:
    Mode m_mode;
    Color m_min;
    Color m_max;
    engine::Gradient m_gradient;
};

}  // namespace engine
