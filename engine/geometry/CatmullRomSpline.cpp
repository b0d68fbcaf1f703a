/*
 * Turns a percent into a point by choosing a segment and evaluating a cubic on it, and relates
 * percents to distances through a table of summed chord lengths that the constructor builds. The
 * table's entries are evenly spaced in percent, so an index gives a percent directly. Travel
 * converts its start to a distance, adds to it and converts back; Project searches the curve
 * itself and does not use the table.
 */
#include "engine/geometry/CatmullRomSpline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr double kInverseGoldenRatio = 0.6180339887498949;
constexpr int kRefineSteps = 40;  // shrinks the search window below a billionth of a sample step

}  // namespace

CatmullRomSpline::CatmullRomSpline(std::vector<Vector3> points, bool closed, int resolution)
    : m_points(std::move(points)), m_closed(closed), m_resolution(resolution) {
    // With no chords per segment, length() would be 0 and Travel could not move.
    if (m_resolution < 1) {
        Log::Warning("CatmullRomSpline resolution ", resolution, " is below 1, using 1");
        m_resolution = 1;
    }
    BuildLengthTable();
}

Vector3 CatmullRomSpline::Interpolate(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 only p1 * 2 is left and halves to p1; at t = 1 the factors of p0, p1 and p3 cancel
    // and p2 keeps 2, so neighbouring segments meet exactly at their shared control point.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

int CatmullRomSpline::segmentCount() const {
    const int count = static_cast<int>(m_points.size());
    if (count < 2) return 0;
    // A closed curve has one more segment, from the last point back to the first: 4 points make 4
    // segments closed and 3 open.
    return m_closed ? count : count - 1;
}

Vector3 CatmullRomSpline::ControlPoint(int index) const {
    const int count = static_cast<int>(m_points.size());
    // The remainder of a negative index is negative in C++, hence the added count: with 4 points,
    // -1 becomes 3.
    if (m_closed) return m_points[static_cast<size_t>((index % count + count) % count)];
    // Past an open end the neighbour is mirrored, so the curve leaves its end points heading straight
    // at the next point instead of bending.
    if (index < 0) return m_points[0] * 2.0f - m_points[1];
    if (index >= count)
        return m_points[static_cast<size_t>(count - 1)] * 2.0f - m_points[static_cast<size_t>(count - 2)];
    return m_points[static_cast<size_t>(index)];
}

Vector3 CatmullRomSpline::SegmentPosition(int segment, float t) const {
    return Interpolate(ControlPoint(segment - 1), ControlPoint(segment), ControlPoint(segment + 1),
                       ControlPoint(segment + 2), t);
}

double CatmullRomSpline::Wrap(double percent) const {
    return m_closed ? percent - std::floor(percent) : std::clamp(percent, 0.0, 1.0);
}

Vector3 CatmullRomSpline::EvaluatePosition(double percent) const {
    if (m_points.empty()) return Vector3::zero();
    const int segments = segmentCount();
    if (segments == 0) return m_points.front();
    const double position = Wrap(percent) * segments;
    // Percent 1 would otherwise select a segment past the last: with 3 segments the position is 3,
    // which becomes segment 2 at t = 1.
    const int segment = std::min(static_cast<int>(position), segments - 1);
    return SegmentPosition(segment, static_cast<float>(position - segment));
}

void CatmullRomSpline::BuildLengthTable() {
    const int segments = segmentCount();
    // The leading 0 is there even without segments, so length() can read the last entry.
    m_lengths.assign(1, 0.0);
    m_lengths.reserve(static_cast<size_t>(segments * m_resolution) + 1);
    Vector3 previous = EvaluatePosition(0.0);
    for (int segment = 0; segment < segments; ++segment) {
        // Starts at 1 because step 0 is the end of the previous segment, already in the table.
        for (int step = 1; step <= m_resolution; ++step) {
            const Vector3 point = SegmentPosition(segment, static_cast<float>(step) / m_resolution);
            m_lengths.push_back(m_lengths.back() + Vector3::Distance(previous, point));
            previous = point;
        }
    }
}

double CatmullRomSpline::DistanceAt(double percent) const {
    const int chords = static_cast<int>(m_lengths.size()) - 1;
    // Needs a percent in [0, 1] and at least one chord; Travel ensures both. With 20 chords, 0.52
    // gives 10.4, which is 40% along chord 10.
    const double position = percent * chords;
    const int chord = std::min(static_cast<int>(position), chords - 1);
    const auto at = static_cast<size_t>(chord);
    return m_lengths[at] + (m_lengths[at + 1] - m_lengths[at]) * (position - chord);
}

double CatmullRomSpline::PercentAt(double distance) const {
    if (distance >= length()) return 1.0;
    // The chord whose end lies beyond the distance; it has a length, since its start does not.
    const auto end = std::upper_bound(m_lengths.begin(), m_lengths.end(), distance);
    // Entries 0, 2, 2, 5 and distance 2 find the 5, so the chord is number 2, the zero-length one
    // before it is skipped, and the result is 2/3. The distance must not be negative, or there
    // would be no chord before the found entry.
    const auto chord = static_cast<size_t>(end - m_lengths.begin()) - 1;
    const double along = (distance - m_lengths[chord]) / (m_lengths[chord + 1] - m_lengths[chord]);
    return (static_cast<double>(chord) + along) / static_cast<double>(m_lengths.size() - 1);
}

double CatmullRomSpline::Travel(double percent, double distance) const {
    const double total = length();
    // Without a length there is nothing to travel along, so the place stays as it was, only
    // wrapped or clamped.
    if (total <= 0.0) return Wrap(percent);
    double reached = DistanceAt(Wrap(percent)) + distance;
    if (m_closed) {
        // fmod keeps the sign of its first argument: on a loop 10 long, going back 25 from 3 gives
        // -22, then -2, then 8.
        reached = std::fmod(reached, total);
        if (reached < 0.0) reached += total;
    } else {
        reached = std::clamp(reached, 0.0, total);
    }
    return PercentAt(reached);
}

double CatmullRomSpline::Project(Vector3 position, int subdivide) const {
    const int segments = segmentCount();
    if (segments == 0) return 0.0;
    const auto distanceSquared = [&](double percent) {
        return (EvaluatePosition(percent) - position).sqrMagnitude();
    };
    const int samples = segments * std::max(subdivide, 1);
    const double step = 1.0 / samples;
    int best = 0;
    float bestDistance = distanceSquared(0.0);
    for (int sample = 1; sample <= samples; ++sample) {
        const float d = distanceSquared(sample * step);
        // A tie keeps the earlier sample, so on a closed curve the start wins over the identical
        // point at percent 1.
        if (d < bestDistance) {
            bestDistance = d;
            best = sample;
        }
    }
    // Golden-section search over the sample's neighbourhood; a closed curve may search across its seam.
    double low = (best - 1) * step;
    double high = (best + 1) * step;
    if (!m_closed) {
        low = std::max(low, 0.0);
        high = std::min(high, 1.0);
    }
    double left = high - (high - low) * kInverseGoldenRatio;
    double right = low + (high - low) * kInverseGoldenRatio;
    float leftDistance = distanceSquared(left);
    float rightDistance = distanceSquared(right);
    for (int i = 0; i < kRefineSteps; ++i) {
        // The nearer probe decides which end of the window is dropped. The golden ratio makes the
        // surviving probe land where the new window needs one: in 0 to 1 the probes are 0.382 and
        // 0.618, and once 0.618 is the upper end, 0.382 is its right probe. Each step therefore
        // evaluates only one new point.
        if (leftDistance < rightDistance) {
            high = right;
            right = left;
            rightDistance = leftDistance;
            left = high - (high - low) * kInverseGoldenRatio;
            leftDistance = distanceSquared(left);
        } else {
            low = left;
            left = right;
            leftDistance = rightDistance;
            right = low + (high - low) * kInverseGoldenRatio;
            rightDistance = distanceSquared(right);
        }
    }
    // On a closed curve the window may lie partly below 0 or above 1, so the middle is wrapped
    // back.
    return Wrap((low + high) * 0.5);
}

}  // namespace engine
