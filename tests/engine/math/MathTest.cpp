#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

TEST(Vector2, AnglesAreDegreesAndSignedCounterClockwise) {
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
    EXPECT_EQ(Vector2(0, 0).normalized(), Vector2::zero());
}

TEST(Quaternion, ZRotationTurnsVectorsAndRoundTripsEuler) {
    Quaternion q = Quaternion::Euler(0, 0, 90);
    EXPECT_EQ(q * Vector3::right(), Vector3::up());
    EXPECT_NEAR(q.eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Euler(0, 0, -30).eulerAngles().z, 330.0f, 1e-3f);
    Vector3 e = Quaternion::Euler(20, 40, 60).eulerAngles();
    EXPECT_NEAR(e.x, 20.0f, 1e-2f);
    EXPECT_NEAR(e.y, 40.0f, 1e-2f);
    EXPECT_NEAR(e.z, 60.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 90.0f, 1e-3f);
}

TEST(Mathf, WrapsAndRounds) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359.0f);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
}

TEST(Shapes, RectAndBoundsContainment) {
    Rect r = Rect::MinMaxRect(0, 0, 2, 1);
    EXPECT_TRUE(r.Contains({1, 0.5f}));
    EXPECT_FALSE(r.Contains({2, 0.5f}));  // max edge is outside
    Bounds b({0, 0, 0}, {2, 2, 0});
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.max(), Vector3(3, 1, 0));
    EXPECT_TRUE(b.Intersects(Bounds({3, 1, 0}, {1, 1, 0})));
    EXPECT_EQ(Color32::From(Color::FromHex(0xFF800040u)), (Color32{255, 128, 0, 64}));
}

}  // namespace
}  // namespace engine
