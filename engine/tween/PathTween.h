#pragma once
#include <functional>
#include <vector>

#include "engine/geometry/CatmullRomSpline.h"
#include "engine/math/Vector3.h"
#include "engine/tween/PathType.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Moves a position along a path that starts where the target stands when the tween starts and runs
// through the waypoints (offsets from that start when relative). The ease maps time to distance along the
// path, so Linear keeps a steady pace; speed-based paths take units per second along the path. Eases that
// overshoot carry on straight out of the ends. `resolution` is the number of chords per curve segment the
// path's length is measured on.
class PathTween final : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float durationOrSpeed,
              PathType type, int resolution);

    void Release() override;

private:
    void Startup() override;
    void Apply(int loop, float eased, bool callbacks) override;
    Vector3 PointAt(double distance) const;

    Getter m_getter;
    Setter m_setter;
    std::vector<Vector3> m_points;  // the waypoints until the start, then the whole path
    float m_durationOrSpeed;
    PathType m_type;
    int m_resolution;
    CatmullRomSpline m_curve;
    std::vector<double> m_lengths;  // a linear path's distance at each point
    double m_length = 0.0;
};

}  // namespace engine
