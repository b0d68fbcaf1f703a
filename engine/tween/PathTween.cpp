/*
 * Builds a path from the target's position and the waypoints when the tween starts, then places
 * the target by the distance travelled along it. Startup fills the point list, the total length,
 * and either the curve or the running lengths; each update turns the eased fraction into a
 * distance and looks it up there, so startup has to run before a position is asked for.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenMath.h"

namespace engine {

PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float durationOrSpeed,
                     PathType type, int resolution)
    : TweenCore(kDefaultEase),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_points(std::move(waypoints)),
      m_durationOrSpeed(std::max(durationOrSpeed, 0.0f)),
      m_type(type),
      m_resolution(resolution) {
    SetDuration(m_durationOrSpeed);
}

void PathTween::Release() {
    TweenCore::Release();
    m_getter = nullptr;
    m_setter = nullptr;
}

void PathTween::Startup() {
    const Vector3 start = m_getter();
    if (relative())
        for (Vector3& point : m_points)
            point += start;
    // Beginning with `start` keeps `back()` valid, and differing neighbours give PointAt a
    // direction at both ends.
    std::vector<Vector3> path{start};
    // Callers may or may not list the start as the first waypoint; a doubled point would only stall.
    for (const Vector3& point : m_points)
        if (!(point == path.back())) path.push_back(point);
    m_points = std::move(path);

    if (m_type == PathType::CatmullRom) {
        m_curve = CatmullRomSpline(m_points, false, m_resolution);
        m_length = m_curve.length();
    } else {
        m_lengths.assign(1, 0.0);
        for (std::size_t i = 1; i < m_points.size(); ++i)
            m_lengths.push_back(m_lengths.back() + Vector3::Distance(m_points[i - 1], m_points[i]));
        m_length = m_lengths.back();
    }
    // The length is known only now: 10 units at 5 per second take 2 seconds, and a speed of 0
    // gives a duration of 0.
    if (speedBased()) SetDuration(m_durationOrSpeed > 0.0f ? m_length / m_durationOrSpeed : 0.0);
}

Vector3 PathTween::PointAt(double distance) const {
    const Vector3 first = m_points.front();
    const Vector3 last = m_points.back();
    if (m_points.size() < 2) return first;
    // Both kinds of path leave their ends heading straight for the neighbouring waypoint.
    if (distance <= 0.0) return first + (m_points[1] - first).normalized() * static_cast<float>(distance);
    if (distance >= m_length)
        return last +
               (last - m_points[m_points.size() - 2]).normalized() * static_cast<float>(distance - m_length);
    if (m_type == PathType::CatmullRom) return m_curve.EvaluatePosition(m_curve.Travel(0.0, distance));
    // The first entry above `distance` closes its segment; the checks above keep it inside the
    // list. With lengths 0, 3, 7 a distance of 5 finds index 2 and lies (5 - 3) / 4 = 0.5 along.
    const auto end = std::upper_bound(m_lengths.begin(), m_lengths.end(), distance);
    const auto segment = static_cast<std::size_t>(end - m_lengths.begin());
    const double along = (distance - m_lengths[segment - 1]) / (m_lengths[segment] - m_lengths[segment - 1]);
    return Vector3::LerpUnclamped(m_points[segment - 1], m_points[segment], static_cast<float>(along));
}

void PathTween::Apply(int loop, float eased, bool) {
    Vector3 position = PointAt(eased * m_length);
    // Loop 2 of a path from x = 0 to x = 4 is shifted by 8.
    if (loopType() == LoopType::Incremental)
        position += (m_points.back() - m_points.front()) * static_cast<float>(loop);
    m_setter(snapping() ? TweenMath<Vector3>::Snap(position) : position);
}

}  // namespace engine
