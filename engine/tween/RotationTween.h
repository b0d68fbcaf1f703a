#pragma once
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// A tween of Euler angles in degrees. Relative rotations always turn the full angle given.
class RotationTween final : public ValueTween<Vector3> {
public:
    RotationTween(Getter getter, Setter setter, Vector3 endEuler, float durationOrSpeed, RotateMode mode)
        : ValueTween(std::move(getter), std::move(setter), endEuler, durationOrSpeed), m_mode(mode) {}

private:
    Vector3 ChangeBetween(Vector3 start, Vector3 end) const override {
        if (m_mode == RotateMode::FastBeyond360) return end - start;
        return {Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y),
                Mathf::DeltaAngle(start.z, end.z)};
    }

    RotateMode m_mode;
};

}  // namespace engine
