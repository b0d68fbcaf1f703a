#include <box2d/box2d.h>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine::testing {
namespace {

constexpr PhysicsMaterial2D kElastic{0.0f, 1.0f};

struct BounceCase {
    const char* name;
    float speed;  // units per second; 60 moves the circle more than its diameter every step
    CollisionDetectionMode2D detection;
};

class Bounce : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

// A circle in a closed box of thin edges, no gravity, perfectly elastic: whatever its speed, it
// neither gains nor loses any and never gets out.
TEST_P(Bounce, KeepsItsSpeedAndNeverEscapesTheEdges) {
    const BounceCase& c = GetParam();
    Edge(Make("Box", {0.0f, 0.0f}),
         {{-2.0f, -2.0f}, {2.0f, -2.0f}, {2.0f, 2.0f}, {-2.0f, 2.0f}, {-2.0f, -2.0f}})
        ->SetSharedMaterial(kElastic);
    GameObject* ball = Make("Ball", {0.3f, -0.2f});
    Circle(ball, 0.25f)->SetSharedMaterial(kElastic);
    const float angle = 37.0f * Mathf::Deg2Rad;
    Rigidbody2D* body =
        Body(ball, RigidbodyType2D::Dynamic, Vector2(std::cos(angle), std::sin(angle)) * c.speed, 0.0f);
    body->SetCollisionDetectionMode(c.detection);

    float slowest = c.speed, fastest = c.speed, farthest = 0.0f;
    for (int step = 0; step < 10000; ++step) {
        StepFrames(1);
        float speed = body->velocity().magnitude();
        slowest = std::min(slowest, speed);
        fastest = std::max(fastest, speed);
        Vector3 at = ball->transform()->position();
        farthest = std::max({farthest, std::fabs(at.x), std::fabs(at.y)});
    }
    EXPECT_LT(farthest, 2.0f) << c.name;
    EXPECT_GT(slowest, 0.99f * c.speed) << c.name;
    EXPECT_LT(fastest, 1.01f * c.speed) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, Bounce,
    ::testing::Values(BounceCase{"slow", 3.0f, CollisionDetectionMode2D::Discrete},
                      BounceCase{"shot speed", 20.0f, CollisionDetectionMode2D::Discrete},
                      BounceCase{"a diameter a step", 60.0f, CollisionDetectionMode2D::Discrete},
                      BounceCase{"fast bullet", 60.0f, CollisionDetectionMode2D::Continuous}));

struct FallCase {
    const char* name;
    float speed;
    RigidbodyType2D floorBody;  // the floor edge sits on a body of this kind
};

class Fall : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(Fall, NeverTunnelsThroughAThinEdge) {
    const FallCase& c = GetParam();
    GameObject* floor = Make("Floor", {0.0f, 0.0f});
    Edge(floor, {{-3.0f, 0.0f}, {3.0f, 0.0f}});
    Body(floor, c.floorBody, {}, 0.0f);
    GameObject* ball = Make("Ball", {0.0f, 6.0f});
    Circle(ball, 0.14f);
    Body(ball, RigidbodyType2D::Dynamic, {0.0f, -c.speed});
    float lowest = 6.0f;
    for (int step = 0; step < 180; ++step) {
        StepFrames(1);
        lowest = std::min(lowest, ball->transform()->position().y);
    }
    EXPECT_GT(lowest, 0.0f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, Fall,
    ::testing::Values(FallCase{"falling bubble", 15.0f, RigidbodyType2D::Static},
                      FallCase{"thrown down", 60.0f, RigidbodyType2D::Static},
                      FallCase{"far past any game speed", 300.0f, RigidbodyType2D::Static},
                      FallCase{"onto a kinematic floor", 300.0f, RigidbodyType2D::Kinematic}));

TEST_F(PhysicsTest, DynamicBodiesWriteTheirPoseBackAndCarryChildColliders) {
    GameObject* ball = Make("Ball", {1.0f, 10.0f});
    Circle(ball, 0.5f);
    Rigidbody2D* body = Body(ball, RigidbodyType2D::Dynamic);
    GameObject* part = Make("Part", {2.0f, 10.0f}, 0, ball->transform());
    Collider2D* partCollider = Circle(part, 0.1f);
    EXPECT_EQ(partCollider->attachedRigidbody(), body);
    StepFrames(60);
    // Box2D's semi-implicit steps: after t = 1 s, v = g t and the drop is g t (t + dt) / 2.
    const float g = 9.81f, t = 1.0f, dt = 1.0f / 60.0f;
    EXPECT_NEAR(body->velocity().y, -g * t, 1e-3f);
    EXPECT_NEAR(ball->transform()->position().y, 10.0f - g * t * (t + dt) / 2.0f, 1e-3f);

    // Spinning, it turns its transform, and the part's collider stays where the part's transform is.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity(90.0f);
    StepFrames(60);
    EXPECT_NEAR(ball->transform()->eulerAngles().z, 90.0f, 1e-2f);
    Vector3 at = part->transform()->position();
    EXPECT_NEAR(at.y - ball->transform()->position().y, 1.0f, 0.05f);  // about the centre of mass
    EXPECT_EQ(Physics2D::OverlapPoint({at.x, at.y}), partCollider);
}

// Box2D's profile of a step would read the clock a few times per island. A hundred balls falling apart
// are a hundred islands: a step a real timer cannot time as zero.
TEST_F(PhysicsTest, TheStepReadsNoClock) {
    for (int i = 0; i < 100; ++i) {
        GameObject* ball =
            Make("Ball", {static_cast<float>(i % 10) * 1.5f, 2.0f + static_cast<float>(i / 10) * 1.5f});
        Circle(ball, 0.5f);
        Body(ball, RigidbodyType2D::Dynamic);
    }
    StepFrames(30);
    const b2Profile& profile = PhysicsSystem::Current()->world().GetProfile();
    for (float phase : {profile.step, profile.collide, profile.solve, profile.solveInit,
                        profile.solveVelocity, profile.solvePosition, profile.broadphase, profile.solveTOI})
        EXPECT_EQ(phase, 0.0f);
}

// A falling body's write-back moves what rides on it; a body of its own below it is placed again.
TEST_F(PhysicsTest, ABodyOnAFallingBodyIsCarriedAlong) {
    GameObject* ball = Make("Ball", {0.0f, 10.0f});
    Circle(ball, 0.5f);
    Body(ball, RigidbodyType2D::Dynamic);
    GameObject* rider = Make("Rider", {3.0f, 10.0f}, 0, ball->transform());
    Collider2D* riderCollider = Circle(rider, 0.1f);
    Body(rider, RigidbodyType2D::Kinematic);
    StepFrames(30);
    const Vector3 at = rider->transform()->position();
    ASSERT_LT(at.y, 9.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({at.x, at.y}), riderCollider);
}

TEST_F(PhysicsTest, ImpulsesAndTorquesAnswerToTheMassSet) {
    GameObject* ball = Make("Ball", {0.0f, 0.0f});
    Circle(ball, 0.5f);
    Rigidbody2D* body = Body(ball, RigidbodyType2D::Dynamic, {}, 0.0f);
    body->SetMass(2.0f);
    body->SetAngularDrag(0.0f);
    body->AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);
    EXPECT_EQ(body->velocity(), Vector2(2.0f, 0.0f));
    body->SetRotation(90.0f);
    body->AddRelativeForce({0.0f, 2.0f}, ForceMode2D::Impulse);  // the body's up is the world's left now
    EXPECT_EQ(body->velocity(), Vector2(1.0f, 0.0f));
    // A disc of mass 2 and radius 0.5 turns with inertia m r^2 / 2 = 0.25.
    body->AddTorque(0.25f, ForceMode2D::Impulse);
    EXPECT_NEAR(body->angularVelocity(), Mathf::Rad2Deg, 1e-3f);
    // A force of 2 on mass 2 for one step of 1/60 s.
    body->SetVelocity({});
    body->AddForce({2.0f, 0.0f});
    StepFrames(1);
    EXPECT_NEAR(body->velocity().x, 1.0f / 60.0f, 1e-6f);
}

TEST_F(PhysicsTest, KinematicBodiesMoveByVelocityOrMoveCallsOnly) {
    GameObject* mover = Make("Mover", {0.0f, 0.0f});
    Circle(mover, 0.5f);
    Rigidbody2D* body = Body(mover, RigidbodyType2D::Kinematic, {6.0f, 0.0f});
    StepFrames(30);
    EXPECT_NEAR(body->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(body->position().y, 0.0f, 1e-6f);  // no gravity for it

    body->SetVelocity({});
    body->MovePosition({4.0f, 1.0f});
    body->MoveRotation(30.0f);
    StepFrames(1);
    EXPECT_NEAR(mover->transform()->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(mover->transform()->position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(mover->transform()->eulerAngles().z, 30.0f, 1e-2f);
    StepFrames(5);  // the move was for one step only
    EXPECT_NEAR(body->position().x, 4.0f, 1e-4f);
    EXPECT_EQ(body->velocity(), Vector2::zero());
}

TEST_F(PhysicsTest, TransformsMovedByCodeTeleportBodies) {
    GameObject* ball = Make("Ball", {0.0f, 0.0f});
    Circle(ball, 0.5f);
    Rigidbody2D* body = Body(ball, RigidbodyType2D::Dynamic, {1.0f, 0.0f}, 0.0f);
    StepFrames(1);
    ball->transform()->SetPosition({5.0f, 5.0f, 2.0f});
    EXPECT_EQ(body->position(), Vector2(5.0f, 5.0f));
    StepFrames(1);
    EXPECT_NEAR(ball->transform()->position().x, 5.0f + 1.0f / 60.0f, 1e-5f);
    EXPECT_EQ(ball->transform()->position().z, 2.0f);  // depth is the game's, not the physics'
    EXPECT_EQ(body->velocity(), Vector2(1.0f, 0.0f));
}

TEST_F(PhysicsTest, BodyTypesSwitchAtRunTime) {
    GameObject* ball = Make("Ball", {0.0f, 0.0f});
    Circle(ball, 0.5f);
    Rigidbody2D* body = Body(ball, RigidbodyType2D::Dynamic);
    StepFrames(30);
    body->SetBodyType(RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->velocity(), Vector2::zero());
    float held = ball->transform()->position().y;
    StepFrames(30);
    EXPECT_EQ(ball->transform()->position().y, held);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    StepFrames(30);
    EXPECT_LT(ball->transform()->position().y, held - 1.0f);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.5f, 1e-3f);  // falls again with its mass as it was
}

TEST_F(PhysicsTest, ABodyOutOfTheSimulationStaysAndIsNotFound) {
    GameObject* ball = Make("Ball", {0.0f, 0.0f});
    Circle(ball, 0.5f);
    Rigidbody2D* body = Body(ball, RigidbodyType2D::Dynamic);
    body->SetSimulated(false);
    StepFrames(30);
    EXPECT_EQ(ball->transform()->position().y, 0.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    body->SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), ball->GetComponent<Collider2D>());
    StepFrames(1);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

TEST_F(PhysicsTest, BadValuesAreRefusedWithAnError) {
    GameObject* ball = Make("Ball", {0.0f, 0.0f});
    CircleCollider2D* circle = Circle(ball, 0.5f);
    Rigidbody2D* body = Body(ball, RigidbodyType2D::Dynamic);
    body->SetMass(0.0f);
    circle->SetRadius(-1.0f);
    ball->AddComponent<EdgeCollider2D>()->SetPoints({{0.0f, 0.0f}});
    EXPECT_FALSE(Physics2D::CircleCast({0.0f, 0.0f}, -1.0f, {1.0f, 0.0f}));
    EXPECT_EQ(body->mass(), 1.0f);
    EXPECT_EQ(circle->radius(), 0.5f);
    EXPECT_EQ(logs().ErrorCount(), 4);
    // A box of no size collides with nothing, says so once, and comes back when it has a size.
    BoxCollider2D* box = Box(Make("Flat", {3.0f, 0.0f}), {1.0f, 0.0f});
    StepFrames(2);
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
    EXPECT_EQ(logs().Count(LogLevel::Warning), 1);
    box->SetSize({1.0f, 1.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), box);
}

}  // namespace
}  // namespace engine::testing
