/*
 * Pins the coordinate arithmetic of HexPoint, in which x steps east, y steps north-east and a
 * third coordinate Z is -x - y. Plain operations are checked through a table of results. Rotations
 * and reflections run as parameterized cases, each applied to one sample point and to the six unit
 * directions. The remaining tests cover distance, hashing, the INVALID value and the text form.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>

#include "board/HexPoint.h"

namespace KelvoGame::Bubble {
namespace {

TEST(HexPoint, DirectionsComeInTheirFixedOrder) {
    // Counter-clockwise from East, one 60 degree turn per entry. The rotation checks further down
    // step through this order by index, so reordering it breaks them.
    const HexPoint expected[] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};
    ASSERT_EQ(HexPoint::DirectionCount, 6);
    for (int i = 0; i < HexPoint::DirectionCount; ++i)
        EXPECT_EQ(HexPoint::MainDirections[i], expected[i]) << i;
    EXPECT_EQ(HexPoint::MainDirections[HexPoint::East_Index], HexPoint::East);
    EXPECT_EQ(HexPoint::MainDirections[HexPoint::NorthEast_Index], HexPoint::NorthEast);
    EXPECT_EQ(HexPoint::MainDirections[HexPoint::NorthWest_Index], HexPoint::NorthWest);
    EXPECT_EQ(HexPoint::MainDirections[HexPoint::West_Index], HexPoint::West);
    EXPECT_EQ(HexPoint::MainDirections[HexPoint::SouthWest_Index], HexPoint::SouthWest);
    EXPECT_EQ(HexPoint::MainDirections[HexPoint::SouthEast_Index], HexPoint::SouthEast);
    for (HexPoint d : HexPoint::MainDirections)
        EXPECT_EQ(HexPoint::Zero.DistanceFrom(d), 1) << d;
}

TEST(HexPoint, MeasuresHexDistance) {
    // The magnitude is the largest absolute value among x, y and Z. (2, -3) has Z = 1 and gives 3,
    // while (-4, -1) has Z = 5 and gives 5.
    EXPECT_EQ(HexPoint(2, -3).Magnitude(), 3);
    EXPECT_EQ(HexPoint(2, -3).Z(), 1);
    EXPECT_EQ(HexPoint(-4, -1).Magnitude(), 5);
    // The difference is (4, -2) with Z = -2, so the distance is 4.
    EXPECT_EQ(HexPoint(3, 2).DistanceFrom(HexPoint(-1, 4)), 4);
}

struct ArithmeticCase {
    const char* name;
    HexPoint result;
    HexPoint expected;
};

TEST(HexPoint, Arithmetic) {
    const HexPoint p(7, 4);
    const HexPoint q(-2, 3);
    // Named methods are set beside the operators they must agree with. Division works on each
    // coordinate and drops the fraction, so -7 / 2 is -3 and not -4, and a zero divisor returns
    // the point unchanged. Perp maps (x, y) to (-y, x), which is not a hex rotation: q has
    // magnitude 3, but its image (-3, -2) has magnitude 5.
    const ArithmeticCase cases[] = {
        {"sum", p + q, {5, 7}},
        {"difference", p - q, {9, 1}},
        {"negation", -q, {2, -3}},
        {"unary plus", +q, q},
        {"times an integer", q * 3, {-6, 9}},
        {"component product", p * q, {-14, 12}},
        {"division by zero keeps the point", p / 0, p},
        {"division truncates toward zero", HexPoint(-7, 4) / 2, {-3, 2}},
        {"negative divisor", p / -3, {-2, -1}},
        {"Translate", p.Translate(q), p + q},
        {"MoveBy", p.MoveBy(q), p + q},
        {"Subtract", p.Subtract(q), p - q},
        {"MoveBackBy", p.MoveBackBy(q), p - q},
        {"Negate", q.Negate(), -q},
        {"ScaleUp", q.ScaleUp(-2), {4, -6}},
        {"ScaleDown", p.ScaleDown(2), {3, 2}},
        {"ScaleDown by zero", p.ScaleDown(0), p},
        {"Mul", p.Mul(q), p * q},
        {"Perp", q.Perp(), {-3, -2}},
        {"BasePoint", q.BasePoint(), q},
    };
    for (const ArithmeticCase& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
    EXPECT_EQ(p.Dot(q), -2);
    // x1 * y2 - y1 * x2, here 7 * 3 - 4 * (-2) = 29. The order of the operands matters: swapping
    // them flips the sign.
    EXPECT_EQ(p.PerpDot(q), 29);
    EXPECT_EQ(p.SpliceIndex(), 0);
    EXPECT_EQ(p.SpliceCount(), 1);
}

using Transform = HexPoint (HexPoint::*)() const;

struct TransformCase {
    const char* name;
    Transform transform;
    HexPoint ofSample;   // the image of (2, -5)
    // Zero means the case is a reflection or contains one, and the step check is skipped.
    int directionStep;   // a rotation moves each direction this many places along MainDirections
    // Null for plain rotations and plain reflections, which skips the comparison with a composed
    // transform.
    Transform rotation;  // a rotate-and-reflect is this rotation, then the reflection about y
};

void PrintTo(const TransformCase& c, std::ostream* os) {
    *os << c.name;
}

class HexPointTransforms : public testing::TestWithParam<TransformCase> {};

// The parentheses around the member pointer expression are required, since a call binds tighter
// than .* does.
TEST_P(HexPointTransforms, MapTheBoardOntoItself) {
    const TransformCase& c = GetParam();
    const HexPoint sample(2, -5);
    EXPECT_EQ((sample.*c.transform)(), c.ofSample);
    for (int i = 0; i < HexPoint::DirectionCount; ++i) {
        HexPoint d = HexPoint::MainDirections[i];
        HexPoint image = (d.*c.transform)();
        EXPECT_EQ(image.Magnitude(), 1) << d;
        if (c.directionStep > 0) {
            // The modulo wraps past the last direction: Rotate60 takes SouthEast at index 5 to
            // index 6 % 6 = 0, which is East.
            EXPECT_EQ(image, HexPoint::MainDirections[(i + c.directionStep) % HexPoint::DirectionCount]) << d;
        }
        if (c.rotation != nullptr) {
            // The order matters. For Rotate60AndReflectAboutY, East turns to NorthEast and is then
            // mirrored to NorthWest; mirroring first would end at SouthWest.
            EXPECT_EQ(image, (d.*c.rotation)().ReflectAboutY()) << d;
        }
    }
    // Distance from the centre must survive: (2, -5) and its Rotate60 image (5, -3) both have
    // magnitude 5.
    EXPECT_EQ((sample.*c.transform)().Magnitude(), sample.Magnitude());
}

// Rotate60 maps (x, y) to (-y, x + y), so (2, -5) becomes (5, -3). ReflectAboutY keeps the row and
// maps x to -x - y. The case names double as test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexPointTransforms,
    testing::Values(TransformCase{"Rotate60", &HexPoint::Rotate60, {5, -3}, 1, nullptr},
                    TransformCase{"Rotate120", &HexPoint::Rotate120, {3, 2}, 2, nullptr},
                    TransformCase{"Rotate180", &HexPoint::Rotate180, {-2, 5}, 3, nullptr},
                    TransformCase{"Rotate240", &HexPoint::Rotate240, {-5, 3}, 4, nullptr},
                    TransformCase{"Rotate300", &HexPoint::Rotate300, {-3, -2}, 5, nullptr},
                    TransformCase{"ReflectAboutY", &HexPoint::ReflectAboutY, {3, -5}, 0, nullptr},
                    TransformCase{"ReflectAboutX", &HexPoint::ReflectAboutX, {-3, 5}, 0, nullptr},
                    TransformCase{"Rotate60AndReflectAboutY",
                                  &HexPoint::Rotate60AndReflectAboutY,
                                  {-2, -3},
                                  0,
                                  &HexPoint::Rotate60},
                    TransformCase{"Rotate120AndReflectAboutY",
                                  &HexPoint::Rotate120AndReflectAboutY,
                                  {-5, 2},
                                  0,
                                  &HexPoint::Rotate120},
                    TransformCase{"Rotate180AndReflectAboutY",
                                  &HexPoint::Rotate180AndReflectAboutY,
                                  {-3, 5},
                                  0,
                                  &HexPoint::Rotate180},
                    TransformCase{"Rotate240AndReflectAboutY",
                                  &HexPoint::Rotate240AndReflectAboutY,
                                  {2, 3},
                                  0,
                                  &HexPoint::Rotate240},
                    TransformCase{"Rotate300AndReflectAboutY",
                                  &HexPoint::Rotate300AndReflectAboutY,
                                  {5, -2},
                                  0,
                                  &HexPoint::Rotate300}),
    [](const testing::TestParamInfo<TransformCase>& param) { return std::string(param.param.name); });

// ReflectAboutY swaps left and right and keeps the row; ReflectAboutX swaps up and down, which
// leaves East where it is.
TEST(HexPoint, ReflectionsSwapTheMirroredDirections) {
    EXPECT_EQ(HexPoint::East.ReflectAboutY(), HexPoint::West);
    EXPECT_EQ(HexPoint::NorthEast.ReflectAboutY(), HexPoint::NorthWest);
    EXPECT_EQ(HexPoint::SouthEast.ReflectAboutY(), HexPoint::SouthWest);
    EXPECT_EQ(HexPoint::East.ReflectAboutX(), HexPoint::East);
    EXPECT_EQ(HexPoint::NorthEast.ReflectAboutX(), HexPoint::SouthEast);
    EXPECT_EQ(HexPoint::NorthWest.ReflectAboutX(), HexPoint::SouthWest);
}

TEST(HexPoint, HashCodeIsXPlusHundredY) {
    // Both come to 100, a deliberate collision: equal hashes must not make two points equal, so
    // the comparisons below still tell them apart.
    EXPECT_EQ(HexPoint(100, 0).GetHashCode(), HexPoint(0, 1).GetHashCode());
    EXPECT_NE(HexPoint(100, 0), HexPoint(0, 1));
    EXPECT_FALSE(HexPoint(100, 0).Equals(HexPoint(0, 1)));
    EXPECT_EQ(std::hash<HexPoint>{}(HexPoint(100, 0)), std::hash<HexPoint>{}(HexPoint(0, 1)));
    // 3 + 100 * (-1) = -97; a negative hash is a valid result.
    EXPECT_EQ(HexPoint(3, -1).GetHashCode(), -97);
    // Wraps in 32 bits: INT_MIN * 101 is INT_MIN again.
    EXPECT_EQ(HexPoint::INVALID.GetHashCode(), INT_MIN);
}

TEST(HexPoint, InvalidEqualsOnlyItself) {
    EXPECT_EQ(HexPoint::INVALID, HexPoint(INT_MIN, INT_MIN));
    EXPECT_TRUE(HexPoint::INVALID.Equals(HexPoint::INVALID));
    // One matching coordinate is not enough; both must be INT_MIN for a point to count as INVALID.
    EXPECT_NE(HexPoint::INVALID, HexPoint(INT_MIN, 0));
    EXPECT_NE(HexPoint::INVALID, HexPoint(0, INT_MIN));
    EXPECT_NE(HexPoint::INVALID, HexPoint::Zero);
}

TEST(HexPoint, ReadsAsItsTwoCoordinates) {
    std::ostringstream text;
    // INVALID has no special text and prints its raw coordinates.
    text << HexPoint(3, -1) << ' ' << HexPoint::INVALID;
    EXPECT_EQ(text.str(), "(3, -1) (-2147483648, -2147483648)");
}

}  // namespace
}  // namespace KelvoGame::Bubble
