/*
 * Checks a spline that is addressed by percent, a fraction from 0 to 1 that gives each segment an
 * equal share however long it is. Evaluation turns a percent into a point, Travel moves a percent
 * by a distance along the curve, and Project turns a point back into a percent. The tests play
 * these against each other on open and closed splines, and on ones with too few points to form a
 * curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/geometry/CatmullRomSpline.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

// Eight points, 45 degrees apart on the unit circle and closed, so point i sits at percent i / 8
// and the true length is close to 2 pi.
CatmullRomSpline Circle() {
    std::vector<Vector3> points;
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * Mathf::PI / 4.0f;
        points.emplace_back(std::cos(angle), std::sin(angle), 0.0f);
    }
    return CatmullRomSpline(points, true);
}

struct ThroughCase {
    const char* name;
    std::vector<Vector3> points;
    bool closed;
};

// GoogleTest finds this by argument-dependent lookup to name a case in its messages, so it has to
// stay in the namespace of ThroughCase.
void PrintTo(const ThroughCase& c, std::ostream* os) {
    *os << c.name;
}

class SplineThroughPoints : public testing::TestWithParam<ThroughCase> {};

TEST_P(SplineThroughPoints, PassesThroughEveryControlPointInOrder) {
    const ThroughCase& c = GetParam();
    const CatmullRomSpline spline(c.points, c.closed);
    const int segments = spline.segmentCount();
    // A closed spline has an extra segment from the last point back to the first. Five open points
    // make 4 segments, which puts point 2 at percent 0.5; four closed points also make 4.
    ASSERT_EQ(segments, static_cast<int>(c.points.size()) - (c.closed ? 0 : 1)) << c.name;
    for (int i = 0; i < static_cast<int>(c.points.size()); ++i) {
        EXPECT_EQ(spline.EvaluatePosition(static_cast<double>(i) / segments),
                  c.points[static_cast<size_t>(i)])
            << c.name << " point " << i;
    }
    EXPECT_EQ(spline.EvaluatePosition(1.0), c.closed ? c.points.front() : c.points.back()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplineThroughPoints,
    testing::Values(
        ThroughCase{"open zigzag in depth", {{0, 0, 0}, {1, 2, -1}, {3, -1, 2}, {4, 4, 0}, {6, 0, 1}}, false},
        ThroughCase{"closed square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true},
        ThroughCase{"open pair", {{1, 1, 1}, {-2, 3, 0}}, false}));

TEST(CatmullRomSpline, TwoPointsMakeAStraightEvenPath) {
    const CatmullRomSpline spline({{0, 0, 0}, {4, 2, 0}});
    EXPECT_NEAR(spline.length(), std::sqrt(20.0), 1e-5);
    EXPECT_EQ(spline.EvaluatePosition(0.25), Vector3(1, 0.5f, 0));
    // Percents outside 0 to 1 are held at the ends instead of extending the line.
    EXPECT_EQ(spline.EvaluatePosition(-3.0), Vector3(0, 0, 0));
    EXPECT_EQ(spline.EvaluatePosition(7.0), Vector3(4, 2, 0));
}

TEST(CatmullRomSpline, LengthFollowsTheCurve) {
    EXPECT_NEAR(Circle().length(), 2.0 * Mathf::PI, 0.02 * Mathf::PI);
    // Unevenly spaced points on a line: the curve stays on it, so its length is the line's.
    EXPECT_NEAR(CatmullRomSpline({{0, 0}, {1, 0}, {4, 0}}).length(), 4.0, 1e-4);
}

TEST(CatmullRomSpline, TravelKeepsASteadyPaceOverUnevenPoints) {
    const CatmullRomSpline line({{0, 0}, {1, 0}, {4, 0}});
    // Half way in percent is the middle control point, one unit along; 2.5 units is much further.
    EXPECT_NEAR(line.EvaluatePosition(line.Travel(0.0, 2.5)).x, 2.5f, 0.02f);

    const CatmullRomSpline circle = Circle();
    // Twenty steps of a twentieth make one full round starting at 0.1, so the walk also crosses
    // the seam where percent 1 becomes 0.
    const double step = circle.length() / 20.0;
    double percent = 0.1;
    Vector3 previous = circle.EvaluatePosition(percent);
    for (int i = 0; i < 20; ++i) {
        percent = circle.Travel(percent, step);
        const Vector3 point = circle.EvaluatePosition(percent);
        // Distance is the straight chord, about 0.4 % shorter than the arc for a step this size,
        // which the 2 % tolerance covers.
        EXPECT_NEAR(Vector3::Distance(previous, point), step, step * 0.02) << "step " << i;
        previous = point;
    }
}

TEST(CatmullRomSpline, TravelStopsAtOpenEndsAndGoesRoundClosedOnes) {
    const CatmullRomSpline open({{0, 0}, {1, 1}, {2, 0}, {3, 1}});
    EXPECT_EQ(open.Travel(0.5, 1e6), 1.0);
    EXPECT_EQ(open.Travel(0.5, -1e6), 0.0);
    EXPECT_EQ(open.Travel(0.0, open.length()), 1.0);

    const CatmullRomSpline circle = Circle();
    // On this evenly spaced circle half the length is half the percent: 0.75 + 0.5 = 1.25 wraps to
    // 0.25, and below, 0.25 - 0.5 = -0.25 wraps to 0.75.
    EXPECT_NEAR(circle.Travel(0.75, circle.length() * 0.5), 0.25, 1e-3);
    EXPECT_NEAR(circle.Travel(0.25, -circle.length() * 0.5), 0.75, 1e-3);
}

TEST(CatmullRomSpline, ProjectFindsTheNearestPercent) {
    const CatmullRomSpline open({{0, 0}, {1, 2}, {3, -1}, {4, 1}});
    for (double percent : {0.05, 0.37, 0.5, 0.81}) {
        EXPECT_NEAR(open.Project(open.EvaluatePosition(percent)), percent, 1e-4) << percent;
    }
    EXPECT_NEAR(open.Project({10, 1, 0}), 1.0, 1e-6);
    EXPECT_NEAR(open.Project({-5, -1, 0}), 0.0, 1e-6);

    const CatmullRomSpline circle = Circle();
    EXPECT_NEAR(circle.Project(circle.EvaluatePosition(0.99)), 0.99, 1e-4);  // next to the seam
    // A point pushed straight outwards keeps its nearest spot on a circle. The curve is only
    // nearly a circle, hence the looser tolerance.
    EXPECT_NEAR(circle.Project(circle.EvaluatePosition(0.3) * 1.5f), 0.3, 0.01);
}

TEST(CatmullRomSpline, DegenerateSplinesStayUsable) {
    const CatmullRomSpline empty;
    EXPECT_EQ(empty.EvaluatePosition(0.5), Vector3::zero());
    EXPECT_EQ(empty.length(), 0.0);
    // With no length to move along, Travel hands back the percent it was given.
    EXPECT_EQ(empty.Travel(0.4, 3.0), 0.4);
    EXPECT_EQ(empty.Project({1, 1, 1}), 0.0);

    const CatmullRomSpline single({{2, 3, 4}});
    EXPECT_EQ(single.EvaluatePosition(0.7), Vector3(2, 3, 4));
    EXPECT_EQ(single.Travel(0.0, 1.0), 0.0);

    std::vector<std::string> warnings;
    // The sink writes into a local vector, so the previous one must be put back before this test
    // ends.
    const Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    const CatmullRomSpline coarse({{0, 0}, {2, 0}}, false, 0);
    Log::SetSink(previous);
    EXPECT_EQ(warnings, std::vector<std::string>{"CatmullRomSpline resolution 0 is below 1, using 1"});
    EXPECT_NEAR(coarse.length(), 2.0, 1e-6);
}

}  // namespace
}  // namespace engine
