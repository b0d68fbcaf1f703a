/*
 * Checks the math types against values small enough to work out by hand. Each test stands alone:
 * it calls the static helpers and operators directly and shares no state with the others. Exact
 * comparison is used where rounding must not show, and a tolerance where trigonometry or repeated
 * steps add error. The damping test is the one that carries state, since the speed it passes in is
 * updated by each call and feeds the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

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
    // Takes away twice the part along the normal: (1, -1) - 2 * (-1) * (0, 1) = (1, 1).
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
    // A zero vector has no direction, so it must come back as zero and not as a division by its
    // length.
    EXPECT_EQ(Vector2(0, 0).normalized(), Vector2::zero());
}

TEST(Quaternion, ZRotationTurnsVectorsAndRoundTripsEuler) {
    Quaternion q = Quaternion::Euler(0, 0, 90);
    EXPECT_EQ(q * Vector3::right(), Vector3::up());
    EXPECT_NEAR(q.eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Euler(0, 0, -30).eulerAngles().z, 330.0f, 1e-3f);
    // All three angles stay well below 90 degrees, away from gimbal lock, so the same triple can
    // be read back.
    Vector3 e = Quaternion::Euler(20, 40, 60).eulerAngles();
    EXPECT_NEAR(e.x, 20.0f, 1e-2f);
    EXPECT_NEAR(e.y, 40.0f, 1e-2f);
    EXPECT_NEAR(e.z, 60.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 90.0f, 1e-3f);
}

TEST(Quaternion, AnAxisOfAnyLengthGivesTheSameTurnBitForBit) {
    using Bits = std::array<std::uint32_t, 4>;
    const Vector3 units[] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (Vector3 unit : units) {
        for (float degrees : {-90.0f, 30.0f, 180.0f}) {
            const Quaternion a = Quaternion::AngleAxis(degrees, unit);
            const Quaternion b = Quaternion::AngleAxis(degrees, unit * 3.0f);  // normalizes to exactly `unit`
            // Comparing bits also tells 0 from -0, which float equality would let pass.
            EXPECT_EQ(std::bit_cast<Bits>(a), std::bit_cast<Bits>(b)) << unit << " " << degrees;
        }
    }
}

TEST(Mathf, WrapsAndRounds) {
    // The plain difference is -340; the short way round is that plus 360, so 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359.0f);
    // Halves go to the even neighbour: 2.5 down to 2, but 3.5 up to 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershootAndHonoursTheSpeedLimit) {
    constexpr float dt = 1.0f / 60.0f;
    // One step by hand: smooth time 0.1 gives w = 20, x = 1/3.
    float speed = 0.0f;
    const float x = 20.0f * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // 20 * -10 / 60 = -3.33, and e is about 0.717, so the step should land near 10 - 13.33 * 0.717
    // = 0.44.
    const float temp = (0.0f + 20.0f * -10.0f) * dt;
    EXPECT_NEAR(Mathf::SmoothDamp(0, 10, speed, 0.1f, Mathf::Infinity, dt), 10.0f + (-10.0f + temp) * e,
                1e-4f);
    EXPECT_NEAR(speed, (0.0f - 20.0f * temp) * e, 1e-3f);

    // Over a second it closes in steadily, never passes the target and comes to rest on it.
    float position = 0.0f;
    speed = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = position;
        position = Mathf::SmoothDamp(position, 10, speed, 0.1f, Mathf::Infinity, dt);
        ASSERT_GE(position, before);
        ASSERT_LE(position, 10.0f);
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
    EXPECT_NEAR(speed, 0.0f, 1e-2f);

    // After one smooth time most of the way is done.
    position = 0.0f;
    speed = 0.0f;
    for (int i = 0; i < 6; ++i)
        position = Mathf::SmoothDamp(position, 10, speed, 0.1f, Mathf::Infinity, dt);
    EXPECT_GT(position, 5.0f);

    // A speed limit of 60 units a second moves at most 1 unit a frame, however far the target.
    position = 0.0f;
    speed = 0.0f;
    for (int i = 0; i < 30; ++i) {
        const float before = position;
        position = Mathf::SmoothDamp(position, 1000, speed, 0.1f, 60.0f, dt);
        ASSERT_LE(position - before, 1.0f + 1e-4f);
    }
    // The limit allows 30 units in these 30 frames, so passing 20 shows that speeding up costs
    // only a few of them.
    EXPECT_GT(position, 20.0f);

    // A spring running past the target stops on it; no time passed moves nothing.
    speed = 5000.0f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(9.9f, 10, speed, 0.1f, Mathf::Infinity, dt), 10.0f);
    EXPECT_FLOAT_EQ(speed, 0.0f);
    speed = 0.0f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(3, 10, speed, 0.1f, Mathf::Infinity, 0), 3.0f);
}

TEST(Shapes, RectAndBoundsContainment) {
    Rect r = Rect::MinMaxRect(0, 0, 2, 1);
    EXPECT_TRUE(r.Contains({1, 0.5f}));
    EXPECT_FALSE(r.Contains({2, 0.5f}));  // max edge is outside
    // Centre and size put the upper corner at (1, 1, 0); taking in (3, 0, 0) stretches x alone.
    Bounds b({0, 0, 0}, {2, 2, 0});
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.max(), Vector3(3, 1, 0));
    EXPECT_TRUE(b.Intersects(Bounds({3, 1, 0}, {1, 1, 0})));
    // Red is the highest byte and alpha the lowest: FF, 80, 00, 40 are 255, 128, 0, 64.
    EXPECT_EQ(Color32::From(Color::FromHex(0xFF800040u)), (Color32{255, 128, 0, 64}));
}

}  // namespace
}  // namespace engine
