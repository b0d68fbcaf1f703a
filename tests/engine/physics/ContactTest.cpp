#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

#include <box2d/box2d.h>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

enum class Move { Falls, ByVelocity, ByTransform };

struct CrossingCase {
    const char* name;
    std::optional<RigidbodyType2D> zoneBody;   // none: the trigger has a static body of its own
    std::optional<RigidbodyType2D> otherBody;  // likewise for the collider crossing it
    bool zoneMoves;
    Move move;
};

class Crossing : public PhysicsTest, public ::testing::WithParamInterface<CrossingCase> {};

// A trigger box and a circle pass through each other: once for a fall, there and back otherwise.
// Each side hears one enter and one exit per crossing, whatever the bodies.
TEST_P(Crossing, ReportsEnterAndExitOncePerCrossing) {
    const CrossingCase& c = GetParam();
    // The mover starts 3 to one side of the still one (or above it, to fall) and goes 6 each way.
    Vector2 start = c.move == Move::Falls ? Vector2(0.0f, 3.0f) : Vector2(-3.0f, 0.0f);
    GameObject* zone = Make("Zone", c.zoneMoves ? start : Vector2::zero());
    Box(zone, {1.0f, 1.0f}, true);
    GameObject* other = Make("Other", c.zoneMoves ? Vector2::zero() : start);
    Circle(other, 0.25f);
    GameObject* mover = c.zoneMoves ? zone : other;
    Vector2 velocity(6.0f, 0.0f);
    Rigidbody2D* zoneBody = c.zoneBody ? Body(zone, *c.zoneBody, {}, 0.0f) : nullptr;
    Rigidbody2D* otherBody =
        c.otherBody ? Body(other, *c.otherBody, {}, c.move == Move::Falls ? 1.0f : 0.0f) : nullptr;
    Rigidbody2D* moverBody = mover == zone ? zoneBody : otherBody;
    Listen(zone);
    Listen(other);

    const int crossings = c.move == Move::Falls ? 1 : 2;
    for (int crossing = 0; crossing < crossings; ++crossing, velocity = -velocity) {
        if (c.move == Move::ByVelocity) moverBody->SetVelocity(velocity);
        for (int frame = 0; frame < 60; ++frame) {
            if (c.move == Move::ByTransform) mover->transform()->Translate({velocity.x / 60.0f, 0.0f, 0.0f});
            StepFrames(1);
        }
    }
    Lines zoneHeard, otherHeard;
    for (int i = 0; i < crossings; ++i) {
        zoneHeard.insert(zoneHeard.end(), {"Zone: trigger enter Other", "Zone: trigger exit Other"});
        otherHeard.insert(otherHeard.end(), {"Other: trigger enter Zone", "Other: trigger exit Zone"});
    }
    EXPECT_EQ(HeardBy("Zone"), zoneHeard) << c.name;
    EXPECT_EQ(HeardBy("Other"), otherHeard) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, Crossing,
    ::testing::Values(CrossingCase{"dynamic body falls through", std::nullopt, RigidbodyType2D::Dynamic,
                                   false, Move::Falls},
                      CrossingCase{"kinematic body, both non-dynamic", std::nullopt,
                                   RigidbodyType2D::Kinematic, false, Move::ByVelocity},
                      CrossingCase{"kinematic trigger over a static collider", RigidbodyType2D::Kinematic,
                                   std::nullopt, true, Move::ByVelocity},
                      CrossingCase{"static trigger moved by code over a kinematic body", std::nullopt,
                                   RigidbodyType2D::Kinematic, true, Move::ByTransform},
                      CrossingCase{"dynamic body moved by code", std::nullopt, RigidbodyType2D::Dynamic,
                                   false, Move::ByTransform},
                      CrossingCase{"kinematic trigger over a dynamic body", RigidbodyType2D::Kinematic,
                                   RigidbodyType2D::Dynamic, true, Move::ByVelocity}));

TEST_F(PhysicsTest, ABodyMadeKinematicInATriggerHandlerStops) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    Box(zone, {4.0f, 1.0f}, true);
    GameObject* ball = Make("Ball", {0.0f, 3.0f});
    Circle(ball, 0.25f);
    Rigidbody2D* body = Body(ball, RigidbodyType2D::Dynamic);
    // As a catch zone does with what falls in.
    Listen(zone)->onTriggerEnter = [](Collider2D* other) {
        other->attachedRigidbody()->SetBodyType(RigidbodyType2D::Kinematic);
    };
    Listen(ball);
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    Vector3 caught = ball->transform()->position();
    StepFrames(60);
    EXPECT_EQ(body->velocity(), Vector2::zero());
    EXPECT_EQ(ball->transform()->position(), caught);
    // Still inside: no exit, although Box2D drops the contact of a body that changes type.
    EXPECT_EQ(heard, (Lines{"Zone: trigger enter Ball", "Ball: trigger enter Zone"}));
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherNeitherCollideNorHear) {
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    GameObject* floor = Make("Floor", {0.0f, 0.0f}, 9);
    Edge(floor, {{-5.0f, 0.0f}, {5.0f, 0.0f}});
    Listen(floor);
    GameObject* ghost = Make("Ghost", {-1.0f, 1.0f}, 8);
    Circle(ghost, 0.25f);
    Body(ghost, RigidbodyType2D::Dynamic);
    Circle(Make("Sensor", {3.0f, 0.0f}, 8), 0.5f,
           true);  // a trigger overlapping the floor, on an ignored layer
    GameObject* ball = Make("Ball", {1.0f, 1.0f});
    Circle(ball, 0.25f);
    Body(ball, RigidbodyType2D::Dynamic);
    StepFrames(60);
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_GT(ball->transform()->position().y, 0.2f);
    EXPECT_EQ(heard, Lines{"Floor: collision enter Ball"});

    // A layer changed at run time is filtered again at the next step: the ball drops through.
    ball->SetLayer(8);
    StepFrames(30);
    EXPECT_LT(ball->transform()->position().y, -0.5f);
    EXPECT_EQ(heard, (Lines{"Floor: collision enter Ball", "Floor: collision exit Ball"}));
}

// A still trigger and a still collider that overlap at a corner stop overlapping when either shape
// shrinks in place, though neither body moves and their bounding boxes still overlap.
TEST_F(PhysicsTest, StillOverlapsEndWhenAShapeShrinksInPlace) {
    for (const bool zoneShrinks : {false, true}) {
        heard.clear();
        GameObject* zone = Make("Zone", {0.0f, 0.0f});
        BoxCollider2D* box = Box(zone, {2.0f, 2.0f}, true);
        GameObject* ball = Make("Ball", {1.5f, 1.5f});
        CircleCollider2D* circle = Circle(ball, 0.8f);  // 0.71 from the zone's corner
        Listen(zone);
        StepFrames(3);
        ASSERT_EQ(heard, Lines{"Zone: trigger enter Ball"});
        if (zoneShrinks) {
            box->SetSize({1.6f, 1.6f});
        } else {
            circle->SetRadius(0.6f);
        }
        StepFrames(3);
        EXPECT_EQ(heard, (Lines{"Zone: trigger enter Ball", "Zone: trigger exit Ball"})) << zoneShrinks;
        Object::Destroy(zone);
        Object::Destroy(ball);
        StepFrames(1);
    }
}

// A still trigger learns of an overlap that starts or ends between two steps with no body falling, by
// whichever way the still collider comes or goes; both kept still for some steps before and after.
struct StillChangeCase {
    const char* name;
    Vector2 at;  // of the collider's object, whose parent "Carrier" is a kinematic body at the origin
    bool startsInside;
    void (*change)(GameObject& object, Rigidbody2D& carrier, CircleCollider2D& circle);
};

class StillChange : public PhysicsTest, public ::testing::WithParamInterface<StillChangeCase> {};

TEST_P(StillChange, IsHeardByAStillTrigger) {
    const StillChangeCase& c = GetParam();
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    Box(zone, {2.0f, 2.0f}, true);
    Listen(zone);
    GameObject* carrier = Make("Carrier", {0.0f, 0.0f});
    Rigidbody2D* body = Body(carrier, RigidbodyType2D::Kinematic, {}, 0.0f);
    GameObject* other = Make("Other", c.at, 0, carrier->transform());
    CircleCollider2D* circle = Circle(other, 0.5f);
    StepFrames(3);
    const Lines enter{"Zone: trigger enter Other"};
    ASSERT_EQ(heard, c.startsInside ? enter : Lines{}) << c.name;
    c.change(*other, *body, *circle);
    StepFrames(3);
    const Lines both{"Zone: trigger enter Other", "Zone: trigger exit Other"};
    EXPECT_EQ(heard, c.startsInside ? both : enter) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StillChange,
    ::testing::Values(
        StillChangeCase{"the body put in place by SetPosition",
                        {5.0f, 0.0f},
                        false,
                        [](GameObject&, Rigidbody2D& carrier, CircleCollider2D&) {
                            carrier.SetPosition({-5.0f, 0.0f});
                        }},
        StillChangeCase{"the body's transform moved by code",
                        {5.0f, 0.0f},
                        false,
                        [](GameObject&, Rigidbody2D& carrier, CircleCollider2D&) {
                            carrier.transform()->SetPosition({-5.0f, 0.0f, 0.0f});
                        }},
        StillChangeCase{"the collider's object moved on its body",
                        {5.0f, 0.0f},
                        false,
                        [](GameObject& object, Rigidbody2D&, CircleCollider2D&) {
                            object.transform()->SetLocalPosition({0.5f, 0.0f, 0.0f});
                        }},
        StillChangeCase{"the shape grown in place",
                        {2.0f, 0.0f},
                        false,
                        [](GameObject&, Rigidbody2D&, CircleCollider2D& circle) { circle.SetRadius(1.5f); }},
        StillChangeCase{"the body put out by SetPosition",
                        {0.5f, 0.0f},
                        true,
                        [](GameObject&, Rigidbody2D& carrier, CircleCollider2D&) {
                            carrier.SetPosition({10.0f, 0.0f});
                        }},
        StillChangeCase{
            "the body switched off",
            {0.5f, 0.0f},
            true,
            [](GameObject&, Rigidbody2D& carrier, CircleCollider2D&) { carrier.SetSimulated(false); }},
        StillChangeCase{"the body made dynamic",
                        {0.5f, 0.0f},
                        true,
                        [](GameObject&, Rigidbody2D& carrier, CircleCollider2D&) {
                            // Moved away by gravity: Box2D tracks it now, and then it leaves.
                            carrier.SetBodyType(RigidbodyType2D::Dynamic);
                            carrier.SetGravityScale(1.0f);
                            carrier.SetVelocity({0.0f, -200.0f});
                        }},
        StillChangeCase{"the collider moved to a layer the trigger ignores",
                        {0.5f, 0.0f},
                        true,
                        [](GameObject& object, Rigidbody2D&, CircleCollider2D&) {
                            Physics2D::IgnoreLayerCollision(0, 8);
                            object.SetLayer(8);
                        }},
        StillChangeCase{
            "the trigger's layer told to ignore the collider's",
            {0.5f, 0.0f},
            true,
            [](GameObject&, Rigidbody2D&, CircleCollider2D&) { Physics2D::IgnoreLayerCollision(0, 0); }},
        StillChangeCase{
            "the collider switched off",
            {0.5f, 0.0f},
            true,
            [](GameObject&, Rigidbody2D&, CircleCollider2D& circle) { circle.SetEnabled(false); }}));

// A still overlap goes on, with no notice, while a body far off moves in every step; it ends when the
// collider's own static body is moved out by its transform.
TEST_F(PhysicsTest, AStillOverlapLastsWhileABodyFarOffMovesAndEndsWhenItsColliderMovesOut) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    Box(zone, {2.0f, 2.0f}, true);
    Listen(zone);
    GameObject* inside = Make("Inside", {0.5f, 0.0f});
    Circle(inside, 0.25f);
    GameObject* far = Make("Far", {20.0f, 0.0f});
    Circle(far, 0.25f);
    Body(far, RigidbodyType2D::Kinematic, {0.0f, 3.0f}, 0.0f);
    StepFrames(30);
    EXPECT_EQ(heard, Lines{"Zone: trigger enter Inside"});
    inside->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    StepFrames(2);
    EXPECT_EQ(heard, (Lines{"Zone: trigger enter Inside", "Zone: trigger exit Inside"}));
}

// A trigger on no body of its own sees a still collider only on a layer its layer collides with.
TEST_F(PhysicsTest, AStillTriggerOnALayerThatCollidesWithOneLayerSeesThatOneOnly) {
    for (int layer = 0; layer < 32; ++layer)
        Physics2D::IgnoreLayerCollision(12, layer, layer != 6);
    GameObject* area = Make("Area", {0.0f, 0.0f}, 12);
    Box(area, {4.0f, 4.0f}, true);
    Listen(area);
    Circle(Make("Seen", {-1.0f, 0.0f}, 6), 0.25f);
    Circle(Make("Unseen", {1.0f, 0.0f}, 7), 0.25f);
    StepFrames(1);
    EXPECT_EQ(heard, Lines{"Area: trigger enter Seen"});

    Physics2D::IgnoreLayerCollision(12, 6);  // now it collides with no layer at all
    StepFrames(1);
    EXPECT_EQ(heard, (Lines{"Area: trigger enter Seen", "Area: trigger exit Seen"}));
}

TEST_F(PhysicsTest, DestroyedObjectsHearNothingAndTheirPartnersHearThemLeave) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    Box(zone, {4.0f, 1.0f}, true);
    GameObject* first = Make("First", {-1.0f, 2.0f});
    GameObject* second = Make("Second", {1.0f, 2.0f});
    for (GameObject* ball : {first, second}) {
        Circle(ball, 0.25f);
        Body(ball, RigidbodyType2D::Dynamic);
        Listen(ball);
    }
    Listen(zone)->onTriggerEnter = [&](Collider2D* other) {
        if (other->gameObject() == first) Object::Destroy(second);
    };
    ASSERT_TRUE(StepUntil([&] { return !HeardBy("Zone").empty(); }));
    StepFrames(1);
    // The zone heard both enter, in the order the colliders were made, and the second leave when
    // it went at the end of the frame; the second, marked for destruction, heard nothing.
    EXPECT_EQ(HeardBy("Zone"), (Lines{"Zone: trigger enter First", "Zone: trigger enter Second",
                                      "Zone: trigger exit Second"}));
    EXPECT_TRUE(HeardBy("Second").empty());

    Object::Destroy(zone);
    StepFrames(30);
    EXPECT_EQ(HeardBy("First"), (Lines{"First: trigger enter Zone", "First: trigger exit Zone"}));
    EXPECT_EQ(HeardBy("Zone").size(), 3u);
}

// Colliders with several pairs each leave one by one, from the middle of the others' pairs and from
// their ends: each partner hears each leaving once, and the pairs left go on until their own end.
TEST_F(PhysicsTest, CollidersLeavingOneByOneEachEndTheirOwnPairsOnly) {
    GameObject* floor = Make("Floor", {0.0f, 0.0f});
    Edge(floor, {{-5.0f, 0.0f}, {5.0f, 0.0f}});
    std::vector<GameObject*> balls;
    for (const char* name : {"Left", "Mid", "Right"}) {
        balls.push_back(Make(name, {(static_cast<float>(balls.size()) - 1.0f) * 0.5f, 0.25f}));
        Circle(balls.back(), 0.25f);
        Body(balls.back(), RigidbodyType2D::Dynamic);
    }
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    Box(zone, {4.0f, 2.0f}, true);
    for (GameObject* object : {floor, balls[0], balls[1], balls[2], zone})
        Listen(object);
    StepFrames(10);
    heard.clear();

    balls[1]->SetActive(false);
    EXPECT_EQ(heard, (Lines{"Floor: collision exit Mid", "Left: collision exit Mid",
                            "Right: collision exit Mid", "Zone: trigger exit Mid"}));
    heard.clear();
    balls[0]->SetActive(false);
    StepFrames(5);
    EXPECT_EQ(heard, (Lines{"Floor: collision exit Left", "Zone: trigger exit Left"}));
    heard.clear();
    zone->SetActive(false);
    balls[2]->SetActive(false);
    EXPECT_EQ(heard,
              (Lines{"Floor: trigger exit Zone", "Right: trigger exit Zone", "Floor: collision exit Right"}));
}

TEST_F(PhysicsTest, ACollidersContactsEndWhenItOrItsObjectIsSwitchedOff) {
    GameObject* zone = Make("Zone", {0.0f, 0.0f});
    Box(zone, {2.0f, 2.0f}, true);
    Listen(zone);
    GameObject* ball = Make("Ball", {0.0f, 0.0f});
    Collider2D* circle = Circle(ball, 0.25f);
    Body(ball, RigidbodyType2D::Kinematic);
    Listen(ball);
    StepFrames(1);
    ASSERT_EQ(heard.size(), 2u);

    heard.clear();
    circle->SetEnabled(false);  // at once, not at the next step
    EXPECT_EQ(heard, (Lines{"Zone: trigger exit Ball", "Ball: trigger exit Zone"}));
    circle->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(heard.size(), 4u);  // both enter again

    heard.clear();
    ball->SetActive(false);  // an inactive object hears nothing
    EXPECT_EQ(heard, Lines{"Zone: trigger exit Ball"});
}

TEST_F(PhysicsTest, CollisionsReachTheBodysObjectWithNormalsTowardsTheHearer) {
    GameObject* floor = Make("Floor", {0.0f, 0.0f});
    Edge(floor, {{-5.0f, 0.0f}, {5.0f, 0.0f}});
    ContactLog* floorLog = Listen(floor);
    GameObject* ball = Make("Ball", {0.0f, 1.0f});
    Rigidbody2D* body = Body(ball, RigidbodyType2D::Dynamic);
    ContactLog* ballLog = Listen(ball);
    GameObject* skin = Make("Skin", {0.0f, 1.0f}, 0, ball->transform());  // the collider sits on a child
    Circle(skin, 0.25f);
    Listen(skin);
    StepFrames(60);
    EXPECT_EQ(heard, (Lines{"Floor: collision enter Skin", "Skin: collision enter Floor",
                            "Ball: collision enter Floor"}));
    EXPECT_EQ(ballLog->lastNormal, Vector2(0.0f, 1.0f));
    EXPECT_EQ(floorLog->lastNormal, Vector2(0.0f, -1.0f));
    EXPECT_GT(ballLog->stays, 10);

    heard.clear();
    body->SetPosition({0.0f, 3.0f});
    StepFrames(1);
    EXPECT_EQ(heard, (Lines{"Floor: collision exit Skin", "Skin: collision exit Floor",
                            "Ball: collision exit Floor"}));
}

// Behaviours without a stay hook of their own are told no more stays, and neither are the pairs
// between colliders that only such behaviours hear; a hearer that comes later is told again at once.
TEST_F(PhysicsTest, StaysReachAHearerAddedLaterAndOneOnANewBody) {
    class Deaf : public Behaviour {};
    GameObject* floor = Make("Floor", {0.0f, 0.0f});
    Edge(floor, {{-5.0f, 0.0f}, {5.0f, 0.0f}});
    floor->AddComponent<Deaf>();
    GameObject* ball = Make("Ball", {0.0f, 0.3f});
    Body(ball, RigidbodyType2D::Dynamic);
    ball->AddComponent<Deaf>();
    GameObject* skin = Make("Skin", {0.0f, 0.3f}, 0, ball->transform());
    Circle(skin, 0.25f);
    StepFrames(30);  // at rest on the floor

    ContactLog* floorLog = Listen(floor);
    StepFrames(10);
    EXPECT_EQ(floorLog->stays, 10);

    // The skin goes over to a cart's body, whose object hears stays: no component was added anywhere.
    GameObject* cart = Make("Cart", {0.0f, 0.3f});
    Body(cart, RigidbodyType2D::Dynamic);
    ContactLog* cartLog = Listen(cart);
    Object::Destroy(floorLog);
    StepFrames(10);
    skin->transform()->SetParent(cart->transform(), true);
    StepFrames(10);
    EXPECT_GE(cartLog->stays, 9);
}

class Deaf : public Behaviour {};

// In the first stay it hears once armed, gives `target` a contact log.
class AddsAHearer : public Behaviour {
public:
    GameObject* target = nullptr;
    std::vector<std::string>* lines = nullptr;
    bool armed = false;

private:
    void OnCollisionStay2D(const Collision2D&) override {
        if (std::exchange(armed, false)) target->AddComponent<ContactLog>()->lines = lines;
    }
};

// A ball whose skin touches a floor and parts from it again, with behaviours that hear nothing on both,
// so that their notices go quiet; and, made first so that its pair is told first, a pebble resting on a
// ledge whose behaviour can add a hearer from inside a notice.
class QuietRig : public PhysicsTest {
protected:
    void Build(bool floorIsTrigger) {
        GameObject* ledge = Make("Ledge", {20.0f, 0.0f});
        Edge(ledge, {{-1.0f, 0.0f}, {1.0f, 0.0f}});
        adder = ledge->AddComponent<AddsAHearer>();
        GameObject* pebble = Make("Pebble", {20.0f, 0.25f});
        Body(pebble, RigidbodyType2D::Dynamic);
        Circle(pebble, 0.25f);
        GameObject* floor = Make("Floor", {0.0f, 0.0f});
        Box(floor, {10.0f, 1.0f}, floorIsTrigger);
        floor->AddComponent<Deaf>();
        ball = Make("Ball", {0.0f, 5.0f});
        Body(ball, RigidbodyType2D::Dynamic, {}, 0.0f);
        ball->AddComponent<Deaf>();
        skin = Make("Skin", {0.0f, 5.0f}, 0, ball->transform());
        circle = Circle(skin, 0.25f);
        adder->target = ball;
        adder->lines = &heard;
    }
    // The skin's body brings it onto the floor (step 0), leaves it there (step 1) and takes it away
    // (step 2); the adder is armed for step `armAt`.
    void Cycle(int armAt = -1) {
        Rigidbody2D* body = circle->attachedRigidbody();
        for (int step = 0; step < 3; ++step) {
            if (step == 0) body->SetPosition({0.0f, 0.74f});
            if (step == 2) body->SetPosition({0.0f, 5.0f});
            adder->armed = step == armAt;
            StepFrames(1);
        }
    }

    AddsAHearer* adder = nullptr;
    GameObject* ball = nullptr;
    GameObject* skin = nullptr;
    CircleCollider2D* circle = nullptr;
};

enum class NewHearer { AddedToItsObject, AddedToItsBodysObject, OnTheBodyItMovesTo, AddedByAnEarlierNotice };

struct QuietCase {
    const char* heard;  // the line the new hearer writes; a stay is counted instead
    bool trigger;
    int step;  // of the cycle, in which the notice goes out
};

class QuietNotices : public QuietRig,
                     public ::testing::WithParamInterface<std::tuple<QuietCase, NewHearer>> {};

// A notice that has gone quiet for a collider is told again once a behaviour that hears it comes: one
// added to its object or its body's, one on a body it moves to, one added by a notice told before it in
// the same step.
TEST_P(QuietNotices, ReachAHearerThatComesLater) {
    const auto& [c, hearer] = GetParam();
    Build(c.trigger);
    GameObject* cart = Make("Cart", {0.0f, 5.0f});
    Body(cart, RigidbodyType2D::Dynamic, {}, 0.0f);
    ContactLog* cartLog = Listen(cart);  // its body carries no collider yet
    Cycle();
    Cycle();
    ASSERT_TRUE(heard.empty());

    int armAt = -1;
    switch (hearer) {
        case NewHearer::AddedToItsObject:
            Listen(skin);
            break;
        case NewHearer::AddedToItsBodysObject:
            Listen(ball);
            break;
        case NewHearer::OnTheBodyItMovesTo:
            skin->transform()->SetParent(cart->transform(), true);
            StepFrames(1);  // the skin joins the cart's body
            break;
        case NewHearer::AddedByAnEarlierNotice:
            armAt = c.step;
            break;
    }
    Cycle(armAt);
    GameObject* heardOn = hearer == NewHearer::OnTheBodyItMovesTo ? cart
                          : hearer == NewHearer::AddedToItsObject ? skin
                                                                  : ball;
    const std::string name = heardOn->name();
    ContactLog* log = heardOn == cart ? cartLog : heardOn->GetComponent<ContactLog>();
    ASSERT_NE(log, nullptr);
    if (*c.heard) {
        const Lines lines = HeardBy(name);
        EXPECT_NE(std::find(lines.begin(), lines.end(), name + ": " + c.heard), lines.end());
    } else {
        EXPECT_EQ(log->stays, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, QuietNotices,
    ::testing::Combine(::testing::Values(QuietCase{"trigger enter Floor", true, 0},
                                         QuietCase{"trigger exit Floor", true, 2},
                                         QuietCase{"collision enter Floor", false, 0},
                                         QuietCase{"", false, 1},
                                         QuietCase{"collision exit Floor", false, 2}),
                       ::testing::Values(NewHearer::AddedToItsObject, NewHearer::AddedToItsBodysObject,
                                         NewHearer::OnTheBodyItMovesTo, NewHearer::AddedByAnEarlierNotice)));

// A behaviour with one hook of its own goes on hearing that notice while the others go quiet.
TEST_F(QuietRig, ANoticeGoesQuietOnlyForTheHooksNoneHas) {
    class HearsEnters : public Behaviour {
    public:
        int enters = 0;

    private:
        void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
    };
    Build(false);
    auto* hears = ball->AddComponent<HearsEnters>();
    for (int i = 0; i < 3; ++i)
        Cycle();
    EXPECT_EQ(hears->enters, 3);
}

// A contact that turns to or from a trigger while it touches ends one pair and starts the other.
TEST_F(PhysicsTest, AFloorTurnedToATriggerUnderARestingBallEndsTheCollisionAndStartsTheOverlap) {
    GameObject* floor = Make("Floor", {0.0f, 0.0f});
    BoxCollider2D* box = Box(floor, {10.0f, 1.0f});
    Listen(floor);
    GameObject* ball = Make("Ball", {0.0f, 0.74f});
    Body(ball, RigidbodyType2D::Dynamic);
    Circle(ball, 0.25f);
    Listen(ball);
    StepFrames(30);
    heard.clear();
    box->SetIsTrigger(true);
    StepFrames(1);
    EXPECT_EQ(heard, (Lines{"Floor: collision exit Ball", "Ball: collision exit Floor",
                            "Floor: trigger enter Ball", "Ball: trigger enter Floor"}));
    heard.clear();
    box->SetIsTrigger(false);
    StepFrames(1);
    EXPECT_EQ(heard, (Lines{"Floor: collision enter Ball", "Ball: collision enter Floor",
                            "Floor: trigger exit Ball", "Ball: trigger exit Floor"}));
}

// Keeps the points of the last stay it heard.
class KeepsPoints : public Behaviour {
public:
    std::vector<ContactPoint2D> points;

private:
    void OnCollisionStay2D(const Collision2D& collision) override {
        points.assign(collision.contacts().begin(), collision.contacts().end());
    }
};

// A ball in the fold of a two-segment edge touches it through two Box2D contacts: the pair's notice
// carries the points of both, in the order of Box2D's contact list.
TEST_F(PhysicsTest, APairTouchingThroughSeveralContactsTellsTheirPointsInBox2DsOrder) {
    GameObject* fold = Make("Fold", {0.0f, 0.0f});
    Edge(fold, {{-2.0f, 2.0f}, {0.0f, 0.0f}, {2.0f, 2.0f}});
    GameObject* ball = Make("Ball", {0.3f, 1.0f});
    Body(ball, RigidbodyType2D::Dynamic);
    Circle(ball, 0.25f);
    auto* keeps = ball->AddComponent<KeepsPoints>();
    StepFrames(60);
    ASSERT_EQ(keeps->points.size(), 2u);

    std::vector<Vector2> inBox2DsOrder;
    b2World& box2d = world().GetSystem<PhysicsSystem>()->world();
    for (b2Contact* contact = box2d.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            inBox2DsOrder.push_back({manifold.points[i].x, manifold.points[i].y});
    }
    ASSERT_EQ(inBox2DsOrder.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(keeps->points[i].point),
                  std::bit_cast<std::uint64_t>(inBox2DsOrder[i]));
    }
}

// What the last collision stay and exit heard carried.
struct Kept {
    std::optional<Vector2> stayPoint;
    std::optional<Vector2> stayVelocity;
    std::optional<Vector2> exitVelocity;
};

class Keeps : public Behaviour {
public:
    Kept kept;

private:
    void OnCollisionStay2D(const Collision2D& collision) override {
        kept.stayPoint = collision.GetContact(0).point;
        kept.stayVelocity = collision.relativeVelocity();
    }
    void OnCollisionExit2D(const Collision2D& collision) override {
        kept.exitVelocity = collision.relativeVelocity();
    }
};

// Once armed, in the next stay it hears (told before the ball's, its pair being older) it sends the
// ball up and away and, when asked, gives the floor a `Keeps`.
class Shoves : public Behaviour {
public:
    Rigidbody2D* ball = nullptr;
    GameObject* floor = nullptr;
    bool armed = false;
    bool addsKeeps = false;

private:
    void OnCollisionStay2D(const Collision2D&) override {
        if (!std::exchange(armed, false)) return;
        ball->SetPosition({0.0f, 3.0f});
        ball->SetVelocity({4.0f, 9.0f});
        if (addsKeeps) floor->AddComponent<Keeps>();
    }
};

enum class Late { ExitInTheNextStep, ExitOnLeaving, StayAfterAnEarlierHandlerMovedIt };

// A notice that had gone quiet and is heard again carries the contact as the step left it, before any
// handler or frame moved the bodies: the same as a hearer that was there all along is told.
class LateHearer : public PhysicsTest, public ::testing::WithParamInterface<Late> {
protected:
    // A ball sliding on a floor, with behaviours that hear nothing on both so that their notices go
    // quiet, unless the floor `keepsFromTheStart`; made first, a pebble on a ledge that can shove the ball.
    Kept Run(HeadlessWorld& host, bool keepsFromTheStart) {
        GameObject* ledge = Make("Ledge", {20.0f, 0.0f});
        Edge(ledge, {{-1.0f, 0.0f}, {1.0f, 0.0f}});
        auto* shoves = ledge->AddComponent<Shoves>();
        GameObject* pebble = Make("Pebble", {20.0f, 0.25f});
        Body(pebble, RigidbodyType2D::Dynamic);
        Circle(pebble, 0.25f);
        GameObject* floor = Make("Floor", {0.0f, 0.0f});
        Box(floor, {10.0f, 1.0f});
        floor->AddComponent<Deaf>();
        if (keepsFromTheStart) floor->AddComponent<Keeps>();
        GameObject* ball = Make("Ball", {0.0f, 0.74f});
        Rigidbody2D* body = Body(ball, RigidbodyType2D::Dynamic);
        Circle(ball, 0.25f);
        ball->AddComponent<Deaf>();
        shoves->ball = body;
        shoves->floor = floor;
        host.StepFrames(30);  // at rest
        body->SetVelocity({0.5f, 0.0f});
        host.StepFrames(1);  // a little sliding for the notices to carry
        const auto leap = [&] {
            body->SetPosition({0.0f, 3.0f});
            body->SetVelocity({4.0f, 9.0f});
            if (!keepsFromTheStart) floor->AddComponent<Keeps>();
        };
        switch (GetParam()) {
            case Late::ExitInTheNextStep:
                leap();
                host.StepFrames(1);
                break;
            case Late::ExitOnLeaving:
                leap();
                ball->SetActive(false);
                break;
            case Late::StayAfterAnEarlierHandlerMovedIt:
                shoves->armed = true;
                shoves->addsKeeps = !keepsFromTheStart;
                host.StepFrames(1);
                break;
        }
        const Keeps* keeps = floor->GetComponent<Keeps>();
        return keeps ? keeps->kept : Kept{};
    }
};

TEST_P(LateHearer, IsToldTheContactAsTheStepLeftIt) {
    const Kept told = Run(*this, false);
    Shutdown();
    HeadlessWorld again;
    const Kept always = Run(again, true);
    const auto bits = [](std::optional<Vector2> v) {
        return v ? std::optional{std::pair{std::bit_cast<std::uint32_t>(v->x),
                                           std::bit_cast<std::uint32_t>(v->y)}}
                 : std::nullopt;
    };
    if (GetParam() == Late::StayAfterAnEarlierHandlerMovedIt) {
        ASSERT_TRUE(told.stayPoint && told.stayVelocity);
        EXPECT_NEAR(told.stayPoint->y, 0.5f, 0.05f);  // on the floor, not where the handler put the ball
        EXPECT_LT(told.stayVelocity->magnitude(), 1.0f);
        EXPECT_EQ(bits(told.stayPoint), bits(always.stayPoint));
        EXPECT_EQ(bits(told.stayVelocity), bits(always.stayVelocity));
    } else {
        ASSERT_TRUE(told.exitVelocity);
        EXPECT_LT(told.exitVelocity->magnitude(),
                  1.0f);  // the sliding of the last step touched, not the leap
        EXPECT_GT(told.exitVelocity->magnitude(), 0.1f);
        EXPECT_EQ(bits(told.exitVelocity), bits(always.exitVelocity));
    }
}

INSTANTIATE_TEST_SUITE_P(Notices, LateHearer,
                         ::testing::Values(Late::ExitInTheNextStep, Late::ExitOnLeaving,
                                           Late::StayAfterAnEarlierHandlerMovedIt));

}  // namespace
}  // namespace engine::testing
