#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A punch: the value jumps out by `punch` and swings back to where it started, `vibrato` swings after
// the first, each smaller than the last. `elasticity` in [0, 1] is how far a swing goes past the start
// value to the other side: 0 only falls back to it, 1 goes as far as the swing before. A punch always
// ends where it started. Its time runs linearly unless it is given an ease.
class PunchTween final : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity);

    void Release() override;

private:
    // The punch's offset at `t` in [0, 1], in units of the punch.
    static float Shape(float t, int vibrato, float elasticity);
    void Startup() override;
    void Apply(int loop, float eased, bool callbacks) override;

    Getter m_getter;
    Setter m_setter;
    Vector3 m_punch;
    int m_vibrato;
    float m_elasticity;
    Vector3 m_start;
};

}  // namespace engine
