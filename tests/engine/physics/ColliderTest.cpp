/*
 * Checks which body a collider belongs to and where its shape lies in the world as the objects
 * around it change. The tests build small hierarchies with the fixture's helpers, change a parent,
 * a body, a scale or an enabled flag, and then compare what the collider reports with what a world
 * query finds. Many checks follow a change with no step between, so the change has to show by the
 * next query. Where frames are stepped, sixty of them make one second, which turns a speed of 1
 * into a shift of 1 unit.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, ACollidersBodyIsTheNearestAboveItWhateverComesAndGoes) {
    GameObject* outer = Make("Outer", {0.0f, 0.0f});
    GameObject* inner = Make("Inner", {0.0f, 0.0f}, 0, outer->transform());
    GameObject* leaf = Make("Leaf", {1.0f, 0.0f}, 0, inner->transform());
    Collider2D* collider = Circle(leaf, 0.25f);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);  // a static body of its own

    Rigidbody2D* outerBody = Body(outer, RigidbodyType2D::Kinematic);
    EXPECT_EQ(collider->attachedRigidbody(), outerBody);
    Rigidbody2D* innerBody = Body(inner, RigidbodyType2D::Dynamic);
    EXPECT_EQ(collider->attachedRigidbody(), innerBody);
    // A disabled body counts as absent, so the search goes on up to the outer one.
    innerBody->SetEnabled(false);
    EXPECT_EQ(collider->attachedRigidbody(), outerBody);
    // With the outer body gone and the inner one still disabled, no body is left above the leaf.
    // Destruction has to be immediate here, as no frame ends before the check.
    Object::DestroyImmediate(outerBody);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    // Moved under a body, it joins it before the next query or step.
    GameObject* carrier = Make("Carrier", {5.0f, 5.0f});
    Rigidbody2D* carrierBody = Body(carrier, RigidbodyType2D::Kinematic, {1.0f, 0.0f});
    // The leaf keeps its world place at (1, 0) although the carrier stands at (5, 5), which is why
    // the query below still looks there.
    leaf->transform()->SetParent(carrier->transform());
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), collider);
    EXPECT_EQ(collider->attachedRigidbody(), carrierBody);
    // One second at 1 unit a second carries the leaf from x = 1 to x = 2.
    StepFrames(60);
    EXPECT_NEAR(leaf->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), collider);

    // Taken out again, it stays where it was, on a static body of its own.
    leaf->transform()->SetParent(nullptr);
    // The carrier goes on for another half unit in these frames; a leaf still tied to it would be
    // found at 2.5 instead of 2.
    StepFrames(30);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), collider);
}

// A body carrying a board: colliders leave it in any order, some come back and some are destroyed, and
// the list they leave behind closes up; those still on it move with it, and go to bodies of their own
// and back when the body goes and comes again.
TEST_F(PhysicsTest, ABodyKeepsTheCollidersStillOnItWhileOthersComeAndGo) {
    GameObject* carrier = Make("Carrier", {0.0f, 0.0f});
    Rigidbody2D* body = Body(carrier, RigidbodyType2D::Kinematic, {1.0f, 0.0f});
    std::vector<Collider2D*> cells;
    // Centres 2 apart with a radius of 0.25 leave gaps, so a query at one cell's centre can find
    // no other cell.
    for (int i = 0; i < 8; ++i)
        cells.push_back(
            Circle(Make("Cell", {2.0f * static_cast<float>(i), 0.0f}, 0, carrier->transform()), 0.25f));
    auto leave = [&](int i) { cells[static_cast<std::size_t>(i)]->gameObject()->SetActive(false); };
    // The entry is cleared because the collider dies with its object; expectOnly skips null
    // entries rather than reading a dead pointer.
    auto destroy = [&](int i) {
        Object::DestroyImmediate(cells[static_cast<std::size_t>(i)]->gameObject());
        cells[static_cast<std::size_t>(i)] = nullptr;
    };
    for (int i : {2, 0, 5, 3, 6})  // the fifth leaves the list half gaps, and it closes up
        leave(i);
    // Cell 6 is already inactive and off the body, so this destroys a collider that the body no
    // longer holds.
    destroy(6);
    leave(4);  // after the list closed up
    destroy(4);
    // Rejoins after the list has closed up, so its former place in the list can't be counted on.
    cells[2]->gameObject()->SetActive(true);
    leave(7);
    // Cells 2, 0, 5, 3 and 6 leave 1, 4 and 7 behind; then 4 goes, 2 returns and 7 goes, which
    // leaves 1 and 2.
    const std::vector<int> onBody{1, 2};

    // Checks every surviving cell, both its body and what a query finds at its shifted centre. A
    // null `carrying` means that the active cells stand on static bodies of their own; inactive
    // cells must report no body and not be found, whatever is passed.
    auto expectOnly = [&](Rigidbody2D* carrying, float shift) {
        for (int i = 0; i < 8; ++i) {
            Collider2D* cell = cells[static_cast<std::size_t>(i)];
            if (!cell) continue;
            const bool on = std::find(onBody.begin(), onBody.end(), i) != onBody.end();
            EXPECT_EQ(cell->attachedRigidbody(), on ? carrying : nullptr) << "cell " << i;
            EXPECT_EQ(Physics2D::OverlapPoint({2.0f * static_cast<float>(i) + shift, 0.0f}),
                      on ? cell : nullptr)
                << "cell " << i;
        }
    };
    StepFrames(60);
    expectOnly(body, 1.0f);
    // No frame runs while the body is off, so the cells must change bodies twice without moving:
    // the shift stays 1.
    body->SetEnabled(false);
    expectOnly(nullptr, 1.0f);
    body->SetEnabled(true);
    expectOnly(body, 1.0f);
    // The velocity is not set again, so reaching a shift of 2 also shows that the body kept it
    // while disabled.
    StepFrames(60);
    expectOnly(body, 2.0f);
}

enum class Shape { Circle, Box, Edge };

struct ShapeCase {
    const char* name;
    Shape shape;  // a circle of radius 0.5, a unit box, or an edge from (-0.5, 0) to (0.5, 0)
    // In the object's own space, so scale and turn apply to it as well: (1, 0) under a scale of 2
    // in x puts the centre at (2, 0).
    Vector2 offset;
    Vector3 scale;
    float turn;          // degrees about z
    Vector2 boundsSize;  // in the world
    Vector2 probe;       // a world point (the object stands at the origin)...
    bool holds;          // ...and whether its shape holds it
};

class ShapePlacement : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// Shapes follow the rotation and scale of the transform, here given by a parent.
TEST_P(ShapePlacement, FollowsTheTransformsScaleAndTurn) {
    const ShapeCase& c = GetParam();
    GameObject* parent = Make("Parent", {0.0f, 0.0f});
    // Scale and turn go on the parent while the child's own stay untouched, so a collider that
    // read only its local transform would fail.
    parent->transform()->SetLocalScale(c.scale);
    parent->transform()->SetEulerAngles({0.0f, 0.0f, c.turn});
    GameObject* object = Make("Shape", {0.0f, 0.0f}, 0, parent->transform());
    Collider2D* collider = nullptr;
    switch (c.shape) {
        case Shape::Circle:
            collider = Circle(object, 0.5f);
            break;
        case Shape::Box:
            collider = Box(object, {1.0f, 1.0f});
            break;
        case Shape::Edge:
            collider = Edge(object, {{-0.5f, 0.0f}, {0.5f, 0.0f}});
            break;
    }
    collider->SetOffset(c.offset);
    // Read straight after the offset is set, with no step between. The tolerance below leaves no
    // room for the margin Box2D adds around the boxes in its broad phase.
    Bounds bounds = collider->bounds();
    EXPECT_NEAR(bounds.size().x, c.boundsSize.x, 1e-4f) << c.name;
    EXPECT_NEAR(bounds.size().y, c.boundsSize.y, 1e-4f) << c.name;
    EXPECT_EQ(collider->OverlapPoint(c.probe), c.holds) << c.name;
}

// Width and height of a unit box turned 45 degrees, about 1.414. Its corners reach 0.707 along
// each axis, and a point is inside only if |x| + |y| is at most that, so (0.6, 0.6) lies within
// the bounds but outside the box.
const float kDiagonal = std::sqrt(2.0f);

// Probes are chosen to fail if a rule is missed. In the first row the larger scale gives a radius
// of 0.5 * 3 = 1.5 around (2, 0), reaching 3.5, so 3.4 is inside; the smaller scale would reach
// only 3. In the second the centre turns to (0, 1) and the circle reaches 1.5. In the third the 2
// by 1 box stands upright and reaches y = 1, where unturned it would end at 0.5. The edge has no
// area, so even a point on it is not held.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapePlacement,
                         ::testing::Values(ShapeCase{"uneven scale keeps a circle round, with the larger",
                                                     Shape::Circle,
                                                     {1.0f, 0.0f},
                                                     {2.0f, 3.0f, 1.0f},
                                                     0.0f,
                                                     {3.0f, 3.0f},
                                                     {3.4f, 0.0f},
                                                     true},
                                           ShapeCase{"a circle's offset turns with it",
                                                     Shape::Circle,
                                                     {1.0f, 0.0f},
                                                     {1.0f, 1.0f, 1.0f},
                                                     90.0f,
                                                     {1.0f, 1.0f},
                                                     {0.0f, 1.4f},
                                                     true},
                                           ShapeCase{"a box scales, then turns",
                                                     Shape::Box,
                                                     {0.0f, 0.0f},
                                                     {2.0f, 1.0f, 1.0f},
                                                     90.0f,
                                                     {1.0f, 2.0f},
                                                     {0.0f, 0.9f},
                                                     true},
                                           ShapeCase{
                                               "a box turned 45 degrees leaves its bounds' corners empty",
                                               Shape::Box,
                                               {0.0f, 0.0f},
                                               {1.0f, 1.0f, 1.0f},
                                               45.0f,
                                               {kDiagonal, kDiagonal},
                                               {0.6f, 0.6f},
                                               false},
                                           ShapeCase{"an edge scales and holds nothing",
                                                     Shape::Edge,
                                                     {0.0f, 0.0f},
                                                     {4.0f, 4.0f, 1.0f},
                                                     0.0f,
                                                     {4.0f, 0.0f},
                                                     {0.0f, 0.0f},
                                                     false}));

TEST_F(PhysicsTest, AScaleChangedAtRunTimeReshapesAndAnOffColliderHasEmptyBounds) {
    GameObject* ball = Make("Ball", {1.0f, 2.0f});
    Collider2D* circle = Circle(ball, 0.5f);
    EXPECT_FALSE(circle->OverlapPoint({2.2f, 2.0f}));
    // The radius grows from 0.5 to 1.5, so the circle around x = 1 now reaches 2.5 instead of 1.5
    // and takes in 2.2.
    ball->transform()->SetLocalScale({3.0f, 3.0f, 1.0f});
    EXPECT_TRUE(circle->OverlapPoint({2.2f, 2.0f}));
    EXPECT_EQ(Physics2D::OverlapPoint({2.2f, 2.0f}), circle);
    circle->SetEnabled(false);
    EXPECT_EQ(circle->bounds().size(), Vector3::zero());
    // The empty bounds sit at the object's position, not at the world's origin.
    EXPECT_EQ(circle->bounds().center, Vector3(1.0f, 2.0f, 0.0f));
}

}  // namespace
}  // namespace engine::testing
