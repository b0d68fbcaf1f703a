#include <array>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/input/InputSystem.h"

namespace engine::testing {
namespace {

constexpr int kWallLayer = 20;

struct ExpectedHit {
    const char* collider;
    Vector2 centroid;
    Vector2 normal;
    Vector2 point;
    float tolerance;  // exact for circles; Box2D's shape cast stops within a few millimetres
};

// A circle of radius 0.25 swept along +x from the origin, past a row of circles (one in line, two
// off the line), a wall edge and a box turned 45 degrees so that a corner meets the sweep.
class CircleCastTest : public PhysicsTest {
protected:
    void SetUp() override {
        Circle(Make("InLine", {2.0f, 0.0f}), 0.5f);
        Circle(Make("Above", {4.0f, 0.6f}), 0.5f);
        Circle(Make("Below", {6.0f, -0.3f}), 0.5f);
        Edge(Make("Wall", {8.0f, 0.0f}, kWallLayer), {{0.0f, -5.0f}, {0.0f, 5.0f}});
        GameObject* box = Make("Corner", {10.0f, 0.0f});
        box->transform()->SetEulerAngles({0.0f, 0.0f, 45.0f});
        Box(box, {1.0f, 1.0f});
    }

    int Cast(std::span<RaycastHit2D> hits, int mask = Physics2D::AllLayers, Vector2 from = {0.0f, 0.0f}) {
        return Physics2D::CircleCast(from, 0.25f, {1.0f, 0.0f}, hits, 20.0f, mask);
    }
};

void ExpectHit(const RaycastHit2D& hit, const ExpectedHit& expected) {
    SCOPED_TRACE(expected.collider);
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->name(), expected.collider);
    EXPECT_NEAR(hit.centroid.x, expected.centroid.x, expected.tolerance);
    EXPECT_NEAR(hit.centroid.y, expected.centroid.y, 1e-4f);
    EXPECT_NEAR(hit.normal.x, expected.normal.x, expected.tolerance);
    EXPECT_NEAR(hit.normal.y, expected.normal.y, expected.tolerance);
    EXPECT_NEAR(hit.point.x, expected.point.x, expected.tolerance);
    EXPECT_NEAR(hit.point.y, expected.point.y, expected.tolerance);
    EXPECT_NEAR(hit.distance, hit.centroid.x, 1e-4f);  // the sweep starts at the origin along +x
    EXPECT_NEAR(hit.fraction, hit.distance / 20.0f, 1e-6f);
}

TEST_F(CircleCastTest, HitsEverythingInDistanceOrderWithNormalsAndCentroids) {
    // Touching means centres 0.75 apart: the centroid lies that far from each circle's centre.
    const float above = std::sqrt(0.75f * 0.75f - 0.6f * 0.6f);
    const float below = std::sqrt(0.75f * 0.75f - 0.3f * 0.3f);
    const float corner = 10.0f - std::sqrt(0.5f);
    const ExpectedHit expected[] = {
        {"InLine", {1.25f, 0.0f}, {-1.0f, 0.0f}, {1.5f, 0.0f}, 1e-4f},
        {"Above", {4.0f - above, 0.0f}, {-0.6f, -0.8f}, {4.0f - 0.3f, 0.6f - 0.4f}, 1e-4f},
        {"Below", {6.0f - below, 0.0f}, {-below / 0.75f, 0.4f}, {6.0f - below / 1.5f, -0.3f + 0.2f}, 1e-4f},
        {"Wall", {7.75f, 0.0f}, {-1.0f, 0.0f}, {8.0f, 0.0f}, 3e-3f},
        {"Corner", {corner - 0.25f, 0.0f}, {-1.0f, 0.0f}, {corner, 0.0f}, 3e-3f},
    };
    std::array<RaycastHit2D, 6> hits;
    ASSERT_EQ(Cast(hits), 5);
    for (std::size_t i = 0; i < std::size(expected); ++i)
        ExpectHit(hits[i], expected[i]);
}

TEST_F(CircleCastTest, ASmallBufferKeepsTheNearestAndTheMaskChoosesLayers) {
    std::array<RaycastHit2D, 2> two;
    ASSERT_EQ(Cast(two), 2);
    EXPECT_EQ(two[0].collider->name(), "InLine");
    EXPECT_EQ(two[1].collider->name(), "Above");

    std::array<RaycastHit2D, 6> hits;
    ASSERT_EQ(Cast(hits, 1 << kWallLayer), 1);
    EXPECT_EQ(hits[0].collider->name(), "Wall");
    EXPECT_EQ(Cast(hits, Physics2D::DefaultRaycastLayers & ~(1 << kWallLayer)), 4);
}

TEST_F(CircleCastTest, StartingInsideOrTouchingHitsAtDistanceZero) {
    std::array<RaycastHit2D, 6> hits;
    // Centre 0.6 from "InLine": the circles overlap.
    ASSERT_EQ(Cast(hits, Physics2D::AllLayers, {1.4f, 0.0f}), 5);
    EXPECT_EQ(hits[0].collider->name(), "InLine");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].centroid, Vector2(1.4f, 0.0f));
    EXPECT_EQ(hits[0].normal, Vector2(-1.0f, 0.0f));
    // Touching the wall from its far side, moving away: still met where the cast starts.
    ASSERT_EQ(Cast(hits, 1 << kWallLayer, {8.25f, 0.0f}), 1);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_NEAR(hits[0].point.x, 8.0f, 1e-4f);
}

TEST_F(CircleCastTest, SeesTransformsMovedByCodeWithoutAStep) {
    GameObject::Find("InLine")->transform()->SetPosition({2.0f, 5.0f, 0.0f});
    GameObject::Find("Above")->transform()->SetLocalScale({0.1f, 0.1f, 1.0f});  // too small to reach now
    std::array<RaycastHit2D, 1> hit;
    ASSERT_EQ(Cast(hit), 1);
    EXPECT_EQ(hit[0].collider->name(), "Below");
}

// Only what changed is brought up to date before a query, so every kind of change must mark it: a
// move of a parent high above, a new parent that has moved, a new layer on an object that stays.
TEST_F(CircleCastTest, SeesParentsMovedNewParentsAndNewLayersWithoutAStep) {
    GameObject* grand = Make("Grand", {0.0f, 0.0f});
    GameObject* holder = Make("Holder", {0.0f, 0.0f}, 0, grand->transform());
    Circle(Make("Carried", {0.0f, 3.0f}, 0, holder->transform()), 0.5f);
    std::array<RaycastHit2D, 1> hit;
    ASSERT_EQ(Cast(hit), 1);
    ASSERT_EQ(hit[0].collider->name(), "InLine");

    grand->transform()->SetPosition({1.0f, -3.0f, 0.0f});  // brings "Carried" to (1, 0), before "InLine"
    ASSERT_EQ(Cast(hit), 1);
    EXPECT_EQ(hit[0].collider->name(), "Carried");

    GameObject* away = Make("Away", {0.0f, 40.0f});
    GameObject::Find("Carried")->transform()->SetParent(away->transform(), false);  // now at (0, 43)
    ASSERT_EQ(Cast(hit), 1);
    EXPECT_EQ(hit[0].collider->name(), "InLine");

    GameObject::Find("InLine")->SetLayer(kWallLayer);
    ASSERT_EQ(Cast(hit, ~(1 << kWallLayer)), 1);
    EXPECT_EQ(hit[0].collider->name(), "Above");
}

TEST_F(CircleCastTest, TriggersCountUnlessQueriesAreToldToSkipThem) {
    Circle(Make("Zone", {0.8f, 0.0f}), 0.1f, true);
    std::array<RaycastHit2D, 1> hit;
    ASSERT_EQ(Cast(hit), 1);
    EXPECT_EQ(hit[0].collider->name(), "Zone");
    Physics2D::SetQueriesHitTriggers(false);
    ASSERT_EQ(Cast(hit), 1);
    EXPECT_EQ(hit[0].collider->name(), "InLine");
}

TEST_F(CircleCastTest, DisabledAndInactiveCollidersAreNotThere) {
    GameObject::Find("InLine")->GetComponent<Collider2D>()->SetEnabled(false);
    GameObject::Find("Above")->SetActive(false);
    std::array<RaycastHit2D, 1> hit;
    ASSERT_EQ(Cast(hit), 1);
    EXPECT_EQ(hit[0].collider->name(), "Below");
}

TEST_F(CircleCastTest, LinecastsAndRaysMeetTheSurfaces) {
    std::array<RaycastHit2D, 6> hits;
    ASSERT_EQ(Physics2D::Linecast({0.0f, 0.0f}, {9.0f, 0.0f}, hits), 3);  // a thin line misses "Above"
    EXPECT_EQ(hits[0].collider->name(), "InLine");
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-5f);
    EXPECT_EQ(hits[0].normal, Vector2(-1.0f, 0.0f));
    EXPECT_EQ(hits[1].collider->name(), "Below");
    EXPECT_NEAR(hits[1].point.x, 5.6f, 1e-5f);
    EXPECT_EQ(hits[2].collider->name(), "Wall");
    EXPECT_NEAR(hits[2].fraction, 8.0f / 9.0f, 1e-5f);

    RaycastHit2D inside = Physics2D::Raycast({2.2f, 0.0f}, {0.0f, 1.0f}, 0.1f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->name(), "InLine");
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 3.0f}, {1.0f, 0.0f}, 7.0f));
}

TEST_F(CircleCastTest, OverlapsFindCollidersInTheOrderTheyWereMade) {
    std::array<Collider2D*, 4> found{};
    // Midway between "Above" and "Below", reaching just into both.
    ASSERT_EQ(Physics2D::OverlapCircle({5.0f, 0.15f}, 0.6f, found), 2);
    EXPECT_EQ(found[0]->name(), "Above");
    EXPECT_EQ(found[1]->name(), "Below");
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 0.6f})->name(), "Corner");  // inside the turned box
    EXPECT_EQ(Physics2D::OverlapPoint({10.6f, 0.6f}), nullptr);           // outside it, inside its bounds
    EXPECT_EQ(Physics2D::OverlapPoint({8.0f, 0.0f}), nullptr);            // an edge holds no point
}

TEST_F(CircleCastTest, TheEventSystemsPointerTestAsksThePhysics) {
    std::vector<Component*> found{nullptr};  // what is there stays; the hits come after it
    world().GetSystem<InputSystem>()->colliderQuery()({10.0f, 0.6f}, Physics2D::AllLayers, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1]->name(), "Corner");
    found.clear();
    world().GetSystem<InputSystem>()->colliderQuery()({10.0f, 0.6f}, 1 << kWallLayer, found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace engine::testing
