#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A smooth curve through every control point (uniform Catmull-Rom), open or closed into a loop.
// A place on it is a percent in [0, 1], spread evenly over the segments: control point i sits at
// i / segmentCount(). Distances along it are measured on `resolution` chords per segment, so speed-based
// moves keep a steady pace however unevenly the control points are spaced.
class CatmullRomSpline {
public:
    CatmullRomSpline() = default;
    explicit CatmullRomSpline(std::vector<Vector3> points, bool closed = false, int resolution = 10);

    // The curve between p1 (t = 0) and p2 (t = 1), shaped by their neighbours p0 and p3.
    static Vector3 Interpolate(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

    const std::vector<Vector3>& points() const { return m_points; }
    int segmentCount() const;
    double length() const { return m_lengths.back(); }

    // Open curves clamp the percent to [0, 1]; closed ones wrap it. No points gives the origin.
    Vector3 EvaluatePosition(double percent) const;
    // The percent `distance` further along from `percent` (back when negative); open curves stop at
    // their ends, closed ones go round.
    double Travel(double percent, double distance) const;
    // The percent of the curve point nearest to `position`: the best of `subdivide` samples per segment,
    // then refined around it.
    double Project(Vector3 position, int subdivide = 3) const;

private:
    Vector3 ControlPoint(int index) const;
    Vector3 SegmentPosition(int segment, float t) const;
    double Wrap(double percent) const;
    double DistanceAt(double percent) const;
    double PercentAt(double distance) const;
    void BuildLengthTable();

    std::vector<Vector3> m_points;
    bool m_closed = false;
    int m_resolution = 10;
    std::vector<double> m_lengths{0.0};  // distance from the start at each chord end
};

}  // namespace engine
