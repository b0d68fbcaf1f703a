#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class Transforms : public engine::testing::WorldTest {
protected:
    // A parent at (10, 0), turned 90 degrees about z and scaled by 2.
    Transform* MakeParent() {
        Transform* t = GameObject::Create("Parent")->transform();
        t->SetPosition({10.0f, 0.0f});
        t->SetRotation(Quaternion::Euler(0, 0, 90));
        t->SetLocalScale({2.0f, 2.0f, 1.0f});
        return t;
    }
};

TEST_F(Transforms, WorldValuesComposeThroughTheParents) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({1.0f, 0.0f});
    ExpectNear(child->position(), {10.0f, 2.0f}, "x of the child lies along the parent's up");
    EXPECT_NEAR(child->eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(child->lossyScale(), {2.0f, 2.0f, 1.0f}, "lossy scale");
    ExpectNear(child->right(), {0.0f, 1.0f}, "right turned with the parent");
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3.0f, -4.0f})), {3.0f, -4.0f},
               "round trip");
    ExpectNear(parent->TransformDirection({1.0f, 0.0f}), {0.0f, 1.0f}, "directions ignore scale");
    ExpectNear(parent->TransformVector({1.0f, 0.0f}), {0.0f, 2.0f}, "vectors take scale");

    child->SetPosition({10.0f, -4.0f});
    ExpectNear(child->localPosition(), {-2.0f, 0.0f}, "world position written back through the parent");
    child->Translate({1.0f, 0.0f}, engine::Space::World);
    ExpectNear(child->position(), {11.0f, -4.0f}, "world translate");
}

struct ParentCase {
    const char* name;
    bool worldPositionStays;
    Vector3 position;       // world, after the move
    Vector3 localPosition;  // after the move
    float eulerZ;           // world, after the move
};

void PrintTo(const ParentCase& c, std::ostream* os) {
    *os << c.name;
}

class SetParent : public Transforms, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(SetParent, KeepsWorldOrLocalValues) {
    Transform* parent = MakeParent();
    Transform* t = GameObject::Create("Moved")->transform();
    t->SetPosition({10.0f, 4.0f});
    t->SetRotation(Quaternion::Euler(0, 0, 90));
    t->SetParent(parent, GetParam().worldPositionStays);
    ExpectNear(t->position(), GetParam().position, GetParam().name);
    ExpectNear(t->localPosition(), GetParam().localPosition, GetParam().name);
    EXPECT_NEAR(t->eulerAngles().z, GetParam().eulerZ, 1e-3f) << GetParam().name;
    EXPECT_EQ(t->parent(), parent);
    EXPECT_EQ(t->root(), parent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetParent,
    ::testing::Values(ParentCase{"world position stays", true, {10.0f, 4.0f}, {2.0f, 0.0f}, 90.0f},
                      ParentCase{"local values stay", false, {2.0f, 20.0f}, {10.0f, 4.0f}, 180.0f}));

TEST_F(Transforms, SiblingOrderAndRoots) {
    Transform* parent = GameObject::Create("P")->transform();
    Transform* a = GameObject::Create("a", parent)->transform();
    Transform* b = GameObject::Create("b", parent)->transform();
    Transform* c = GameObject::Create("c", parent)->transform();
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(2), a);
    b->SetSiblingIndex(2);
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(parent->GetChild(1), a);
    EXPECT_EQ(b->GetSiblingIndex(), 2);

    b->SetParent(nullptr);
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(b->GetSiblingIndex(), 1) << "roots are ordered too";
    b->SetAsFirstSibling();
    EXPECT_EQ(world().scenes().GetActiveScene().GetRootGameObjects().front(), b->gameObject());

    parent->SetParent(c);
    EXPECT_EQ(parent->parent(), nullptr) << "an object cannot go under its own child";
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "own descendant"));
}

TEST_F(Transforms, VersionGrowsWhenTheWorldPoseMayHaveChanged) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Child", parent)->transform();
    auto seen = child->version();
    EXPECT_EQ(child->version(), seen) << "reading changes nothing";
    parent->Rotate({0.0f, 0.0f, 10.0f});
    EXPECT_GT(child->version(), seen) << "a parent's turn moves the child";
    seen = child->version();
    child->SetParent(nullptr);
    EXPECT_GT(child->version(), seen);
    seen = child->version();
    parent->Translate({1.0f, 0.0f});
    EXPECT_EQ(child->version(), seen) << "no longer its parent";
}

}  // namespace
}  // namespace scenetest
