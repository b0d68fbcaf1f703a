/*
 * Checks the seeded generator: the same seed must replay the same numbers, ranges must keep their
 * bounds, and the draws must be spread evenly. Each test owns its generator and gives it a fixed
 * seed, so the statistical checks give the same result on each run. Their tolerances are several
 * standard deviations wide, which leaves room for another seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ostream>
#include <set>
#include <vector>

#include "engine/runtime/XorShift.h"

namespace engine {
namespace {

// Takes the generator by reference, so the draws advance the caller's own state.
std::vector<std::uint32_t> Draws(XorShift& random, int count) {
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.NextUInt());
    return draws;
}

TEST(XorShift, SeedFixesTheSequence) {
    XorShift a(42);
    XorShift b(42);
    XorShift other(43);
    const std::vector<std::uint32_t> first = Draws(a, 16);
    EXPECT_EQ(Draws(b, 16), first);
    EXPECT_NE(Draws(other, 16), first);
    // This generator is already 16 draws along; setting the seed must put it back at the start of
    // the sequence.
    a.SetSeed(42);
    EXPECT_EQ(Draws(a, 16), first);
}

TEST(XorShift, SequenceIsTheSameOnEveryBuild) {
    // Recorded values: seeded tests and autoplay runs replay only while these hold.
    XorShift random(1);
    EXPECT_EQ(Draws(random, 4),
              (std::vector<std::uint32_t>{3898016280u, 503430273u, 2109199260u, 1781707058u}));
}

struct IntRangeCase {
    const char* name;
    int min;
    int max;
    std::set<int> values;  // every value the range may give, all of which must show up
};

void PrintTo(const IntRangeCase& c, std::ostream* os) {
    *os << c.name;
}

class XorShiftIntRange : public testing::TestWithParam<IntRangeCase> {};

TEST_P(XorShiftIntRange, GivesEveryValueBelowMaxAndNothingElse) {
    XorShift random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(random.Range(GetParam().min, GetParam().max));
    EXPECT_EQ(seen, GetParam().values) << GetParam().name;
}

// The lower bound is included and the upper one is not. Where no value lies below max, the first
// bound comes back: 5 for (5, 5) and 7 for (7, 2).
INSTANTIATE_TEST_SUITE_P(Cases, XorShiftIntRange,
                         testing::Values(IntRangeCase{"span of one", 0, 1, {0}},
                                         IntRangeCase{"sideways nudge", -1, 1, {-1, 0}},
                                         IntRangeCase{"index into five", 0, 5, {0, 1, 2, 3, 4}},
                                         IntRangeCase{"empty range", 5, 5, {5}},
                                         IntRangeCase{"reversed range", 7, 2, {7}}));

TEST(XorShift, IntRangeSpanningAllIntsStaysBelowMax) {
    XorShift random(3);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span is 4294967295, which overflows an int but fits in 32 unsigned bits. Seeing both
        // signs shows that the draws are not stuck in one half.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(XorShift, FloatRangeNeverGivesMax) {
    XorShift random(11);
    // Floats are 2 apart here, so half the draws would round up to max without a guard.
    const float wideMin = 16777216.0f;
    const float wideMax = 16777218.0f;
    // Each extreme starts at the opposite end, so the draws must pull it across the whole range.
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LT(random.Range(wideMin, wideMax), wideMax);
        const float v = random.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LT(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        // With reversed bounds the rule stays the same: the first argument may come up, the second
        // may not.
        const float reversed = random.Range(1.0f, -1.0f);
        ASSERT_GT(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
    }
    // The chance that 1000 draws all miss the lowest hundredth of a range 2 wide is 0.995^1000,
    // about 0.7 percent, and the seed fixes the outcome.
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(XorShift, InsideUnitCircleSpreadsOverTheDiscArea) {
    XorShift random(5);
    int innerQuarter = 0;
    std::set<int> quadrants;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const Vector2 p = random.InsideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        // A squared length below 0.25 means a radius below 0.5. About 1000 of the 4000 points
        // should count, and the tolerance of 0.03 allows 120 either way.
        innerQuarter += p.sqrMagnitude() < 0.25f ? 1 : 0;
        // Numbers the quadrants 0 to 3 by sign: both negative gives 0, both positive gives 1 + 2 =
        // 3.
        quadrants.insert((p.x < 0 ? 0 : 1) + (p.y < 0 ? 0 : 2));
    }
    // The disc of radius 0.5 is a quarter of the area; a radius drawn evenly would put half there.
    EXPECT_NEAR(innerQuarter / static_cast<double>(draws), 0.25, 0.03);
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST(XorShift, BoolsAndUnitFloatsAreFair) {
    XorShift random(9);
    int trues = 0;
    double sum = 0.0;
    for (int i = 0; i < 2000; ++i) {
        trues += random.NextBool() ? 1 : 0;
        const float f = random.NextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        sum += f;
    }
    // For 2000 fair flips the standard deviation is about 22, so 80 is more than three of them.
    EXPECT_NEAR(trues, 1000, 80);
    EXPECT_NEAR(sum / 2000.0, 0.5, 0.03);
}

}  // namespace
}  // namespace engine
