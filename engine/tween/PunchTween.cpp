#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/tween/TweenMath.h"

namespace engine {

PunchTween::PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato,
                       float elasticity)
    : TweenCore(Ease::Linear),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_punch(punch),
      m_vibrato(std::max(vibrato, 0)),
      m_elasticity(Mathf::Clamp01(elasticity)) {
    SetDuration(std::max(duration, 0.0f));
}

void PunchTween::Release() {
    TweenCore::Release();
    m_getter = nullptr;
    m_setter = nullptr;
}

float PunchTween::Shape(float t, int vibrato, float elasticity) {
    // Equal time slices from one extreme to the next: out to the punch, then the swings with amplitudes
    // falling linearly, every second one to the other side, then home. Each slice eases in and out, so
    // the value rests for an instant at every extreme, the way a spring turns.
    const int swings = vibrato + 1;
    const auto extreme = [&](int i) -> float {
        if (i <= 0 || i > swings) return 0.0f;
        const float amplitude = static_cast<float>(swings + 1 - i) / static_cast<float>(swings);
        return i % 2 == 1 ? amplitude : -amplitude * elasticity;
    };
    const float slices = static_cast<float>(swings + 1);
    const float position = Mathf::Clamp01(t) * slices;
    const int slice = std::min(static_cast<int>(position), swings);
    const float along = position - static_cast<float>(slice);
    const float smooth = along * along * (3.0f - 2.0f * along);
    return Mathf::LerpUnclamped(extreme(slice), extreme(slice + 1), smooth);
}

void PunchTween::Startup() {
    m_start = m_getter();
}

void PunchTween::Apply(int, float eased, bool) {
    const Vector3 value = m_start + m_punch * Shape(eased, m_vibrato, m_elasticity);
    m_setter(snapping() ? TweenMath<Vector3>::Snap(value) : value);
}

}  // namespace engine
