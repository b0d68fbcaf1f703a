/*
 * Checks the static random source, whose state is shared by the whole process. Each test therefore
 * seeds it with InitState before drawing, so its result does not depend on which tests ran
 * earlier. Integer ranges are checked against the exact set of values they may give, float ranges
 * against their bounds.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "engine/runtime/Random.h"
#include "engine/runtime/XorShift.h"

namespace engine {
namespace {

std::vector<int> Draws(int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(Random::Range(0, 1000000));
    return draws;
}

TEST(Random, SeedFixesTheSequence) {
    Random::InitState(99);
    const std::vector<int> first = Draws(16);
    Random::InitState(99);
    EXPECT_EQ(Draws(16), first);
    Random::InitState(100);
    EXPECT_NE(Draws(16), first);
}

TEST(Random, SharedGeometryDrawsDoNotShiftTheSequence) {
    Random::InitState(5);
    const std::vector<int> alone = Draws(8);
    Random::InitState(5);
    // These draws fall between seeding and drawing. If both generators used one state, the eight
    // values below would differ from those drawn alone.
    XorShift::Shared().NextUInt();
    XorShift::Shared().Range(0, 10);
    EXPECT_EQ(Draws(8), alone);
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

class RandomIntRange : public testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, ExcludesMax) {
    Random::InitState(1);
    std::set<int> seen;
    // The draws must be many enough to hit each value. For the percent roll, a given number is
    // missed by all 2000 with a chance of 0.99^2000, about 2 in a billion, and the fixed seed
    // makes the outcome repeat.
    for (int i = 0; i < 2000; ++i)
        seen.insert(Random::Range(GetParam().min, GetParam().max));
    EXPECT_EQ(seen, GetParam().values);
}

std::set<int> OneTo100() {
    std::set<int> values;
    for (int i = 1; i <= 100; ++i)
        values.insert(i);
    return values;
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomIntRange,
                         testing::Values(IntRangeCase{"span of one", 3, 4, {3}},
                                         IntRangeCase{"minus one or zero", -1, 1, {-1, 0}},
                                         IntRangeCase{"a whole number of seconds", 3, 5, {3, 4}},
                                         IntRangeCase{"percent roll", 1, 101, OneTo100()},
                                         IntRangeCase{"empty range", 2, 2, {2}}));

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::InitState(2);
    // Floats are 2 apart here, so both ends come up often when both can.
    const float wideMin = 16777216.0f;
    // No float lies between the two bounds, so a draw can only land on one end or the other.
    const float wideMax = 16777218.0f;
    bool sawMin = false;
    bool sawMax = false;
    for (int i = 0; i < 1000; ++i) {
        const float wide = Random::Range(wideMin, wideMax);
        sawMin |= wide == wideMin;
        sawMax |= wide == wideMax;
        const float v = Random::Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        // Bounds given the wrong way round are accepted, and the result still lies between them.
        const float reversed = Random::Range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

}  // namespace
}  // namespace engine
