/*
 * Checks that random samples fill a rectangle with at least a given distance between them and no
 * large holes. The properties are tested directly on the returned points, by comparing pairs and
 * by scanning the area on a grid, rather than against a stored list. The generator is passed in by
 * the caller, so its seed decides the result. Unusable input has to give an empty list and a
 * logged warning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/geometry/PoissonDiskSampling.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

struct AreaCase {
    const char* name;
    // The two corners may come in either order; the test sorts them itself before checking.
    Vector2 corner;
    Vector2 oppositeCorner;
    float minDistance;
};

void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

class PoissonArea : public testing::TestWithParam<AreaCase> {};

TEST_P(PoissonArea, SamplesStayInsideApartAndLeaveNoGap) {
    const AreaCase& c = GetParam();
    XorShift random(17);
    const std::vector<Vector2> samples =
        PoissonDiskSampling::Sample(c.corner, c.oppositeCorner, c.minDistance, random);
    ASSERT_FALSE(samples.empty()) << c.name;
    const Vector2 min = Vector2::Min(c.corner, c.oppositeCorner);
    const Vector2 max = Vector2::Max(c.corner, c.oppositeCorner);
    for (size_t i = 0; i < samples.size(); ++i) {
        const Vector2 p = samples[i];
        EXPECT_TRUE(p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y) << c.name << ' ' << p;
        // Starting at i + 1 compares each pair once. The factor just under 1 leaves room for float
        // rounding.
        for (size_t j = i + 1; j < samples.size(); ++j) {
            EXPECT_GE(Vector2::Distance(p, samples[j]), c.minDistance * 0.99999f) << c.name << ' ' << p;
        }
    }
    // No spot of the area is twice the distance from every sample: there would have been room for one.
    const float step = c.minDistance / 4.0f;
    // The grid spacing is a quarter of the distance. For the thin strip that is 0.25, so y stays
    // at 0 and x takes 41 values from 0 to 10.
    for (float x = min.x; x <= max.x; x += step) {
        for (float y = min.y; y <= max.y; y += step) {
            float nearest = std::numeric_limits<float>::max();
            for (const Vector2& s : samples)
                nearest = std::min(nearest, Vector2::Distance(s, {x, y}));
            EXPECT_LT(nearest, 2.0f * c.minDistance) << c.name << " gap at " << Vector2(x, y);
        }
    }
}

// In the last case the diagonal is about 0.42, less than the distance of 1, so exactly one sample
// can fit.
INSTANTIATE_TEST_SUITE_P(Cases, PoissonArea,
                         testing::Values(AreaCase{"drop area", {-2.4f, -3.6f}, {2.6f, -1.4f}, 0.8f},
                                         AreaCase{"corners given max first", {3, 2}, {0, 0}, 0.5f},
                                         AreaCase{"thin strip", {0, 0}, {10, 0.1f}, 1.0f},
                                         AreaCase{
                                             "area smaller than the distance", {0, 0}, {0.3f, 0.3f}, 1.0f}));

TEST(PoissonDiskSampling, SeedFixesTheSamples) {
    // Separate generators, because sampling draws from the one it is given and so changes its
    // state.
    XorShift a(3);
    XorShift b(3);
    XorShift other(4);
    const auto first = PoissonDiskSampling::Sample({0, 0}, {4, 2}, 0.8f, a);
    EXPECT_EQ(PoissonDiskSampling::Sample({0, 0}, {4, 2}, 0.8f, b), first);
    EXPECT_NE(PoissonDiskSampling::Sample({0, 0}, {4, 2}, 0.8f, other), first);
}

TEST(PoissonDiskSampling, UnusableDistanceGivesNoSamplesAndAWarning) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    XorShift random;
    EXPECT_TRUE(PoissonDiskSampling::Sample({0, 0}, {2, 2}, 0.0f, random).empty());
    EXPECT_TRUE(PoissonDiskSampling::Sample({0, 0}, {2, 2}, -1.0f, random).empty());
    EXPECT_TRUE(PoissonDiskSampling::Sample({0, 0}, {2, 2}, nan, random).empty());
    EXPECT_TRUE(PoissonDiskSampling::Sample({nan, 0}, {2, 2}, 0.5f, random).empty());
    // The numbers are finite here, but 1e6 / 0.01 is 1e8 spacings along a side, far too many
    // samples to hold.
    EXPECT_TRUE(PoissonDiskSampling::Sample({0, 0}, {1e6f, 1e6f}, 0.01f, random).empty());
    Log::SetSink(previous);
    // One warning for each of the five calls; asserted, since the first entry is read next.
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_EQ(warnings[0],
              "PoissonDiskSampling: no samples for minimum distance 0 between (0, 0) and (2, 2)");
}

}  // namespace
}  // namespace engine
