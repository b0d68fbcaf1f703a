/*
 * Checks how a transform's world values follow from its own local values and those of its parents.
 * The first tests compare within tolerances, several around the parent from MakeParent; the later
 * ones compare exact bits, either with reference formulas written out here or between two trees
 * given the same changes. Levels go both to Build, which makes them into a chain of objects, and
 * to the Full functions, and the two results meet as strings from Bits. The order of writes
 * matters in several tests, since versions, queued changes and kept axes carry over from one step
 * to the next.
 */
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/WorldAxes.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Compares within 1e-4 on each axis, which absorbs the rounding of quarter turns, whose sine and
// cosine do not come out exact. It also takes 0 and -0 as equal, so a check on the sign of a zero
// has to go through Bits instead.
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
        // The object is a root, so its world position and rotation are also its local ones, and
        // the scale set afterwards does not move it.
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
    // Scale comes first, then the turn, then the shift: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 2).
    ExpectNear(child->position(), {10.0f, 2.0f}, "x of the child lies along the parent's up");
    EXPECT_NEAR(child->eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(child->lossyScale(), {2.0f, 2.0f, 1.0f}, "lossy scale");
    ExpectNear(child->right(), {0.0f, 1.0f}, "right turned with the parent");
    // On the way out (3, -4) is scaled to (6, -8), turned to (8, 6) and shifted to (18, 6); the
    // inverse has to undo these in reverse order.
    ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3.0f, -4.0f})), {3.0f, -4.0f},
               "round trip");
    // A direction is only turned and keeps its length of 1, while a vector is scaled as well and
    // doubles. The parent's position enters into neither.
    ExpectNear(parent->TransformDirection({1.0f, 0.0f}), {0.0f, 1.0f}, "directions ignore scale");
    ExpectNear(parent->TransformVector({1.0f, 0.0f}), {0.0f, 2.0f}, "vectors take scale");

    // The way back runs in reverse: (10, -4) less (10, 0) is (0, -4), turned back by 90 degrees
    // (-4, 0), halved (-2, 0).
    child->SetPosition({10.0f, -4.0f});
    ExpectNear(child->localPosition(), {-2.0f, 0.0f}, "world position written back through the parent");
    // Along the child's own x this step would go up, since the child is turned with its parent.
    child->Translate({1.0f, 0.0f}, engine::Space::World);
    ExpectNear(child->position(), {11.0f, -4.0f}, "world translate");
}

// One way of moving the same transform, which starts at world (10, 4) turned by 90 degrees, with
// what it must read afterwards.
struct ParentCase {
    const char* name;
    bool worldPositionStays;
    Vector3 position;       // world, after the move
    Vector3 localPosition;  // after the move
    float eulerZ;           // world, after the move
};

// googletest finds this overload through the namespace of the type and prints the name in place of
// the struct's bytes.
void PrintTo(const ParentCase& c, std::ostream* os) {
    *os << c.name;
}

class SetParent : public Transforms, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(SetParent, KeepsWorldOrLocalValues) {
    Transform* parent = MakeParent();
    Transform* t = GameObject::Create("Moved")->transform();
    t->SetPosition({10.0f, 4.0f});
    t->SetRotation(Quaternion::Euler(0, 0, 90));
    // While t is a root its local and world values are the same, so the flag alone decides which
    // of them survive the move.
    t->SetParent(parent, GetParam().worldPositionStays);
    ExpectNear(t->position(), GetParam().position, GetParam().name);
    ExpectNear(t->localPosition(), GetParam().localPosition, GetParam().name);
    EXPECT_NEAR(t->eulerAngles().z, GetParam().eulerZ, 1e-3f) << GetParam().name;
    EXPECT_EQ(t->parent(), parent);
    EXPECT_EQ(t->root(), parent);
}

// Kept world values: (10, 4) less (10, 0) is (0, 4), turned back (4, 0), halved (2, 0). Kept local
// values: (10, 4) is scaled to (20, 8), turned to (-8, 20) and shifted to (2, 20), and the two
// quarter turns add up to 180 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetParent,
    ::testing::Values(ParentCase{"world position stays", true, {10.0f, 4.0f}, {2.0f, 0.0f}, 90.0f},
                      ParentCase{"local values stay", false, {2.0f, 20.0f}, {10.0f, 4.0f}, 180.0f}));

TEST_F(Transforms, SiblingOrderAndRoots) {
    Transform* parent = GameObject::Create("P")->transform();
    Transform* a = GameObject::Create("a", parent)->transform();
    Transform* b = GameObject::Create("b", parent)->transform();
    Transform* c = GameObject::Create("c", parent)->transform();
    // The children run a b c at first, then c a b, then c b a, and after b is set to index 2 again
    // c a b.
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(2), a);
    b->SetSiblingIndex(2);
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(parent->GetChild(1), a);
    EXPECT_EQ(b->GetSiblingIndex(), 2);

    // P is a root already, so b joins the roots behind it.
    b->SetParent(nullptr);
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(b->GetSiblingIndex(), 1) << "roots are ordered too";
    b->SetAsFirstSibling();
    EXPECT_EQ(world().scenes().GetActiveScene().GetRootGameObjects().front(), b->gameObject());

    // c is a child of parent, so this move would close a loop and a walk up to the root would not
    // end. The call must leave the tree as it was and log an error.
    parent->SetParent(c);
    EXPECT_EQ(parent->parent(), nullptr) << "an object cannot go under its own child";
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "own descendant"));
}

TEST_F(Transforms, VersionGrowsWhenTheWorldPoseMayHaveChanged) {
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("Child", parent)->transform();
    // The checks ask only for growth or equality, so by how much a change raises the version is
    // left open.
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

// The world values read through a chain of levels must be, bit for bit, what the full formulas give at
// every level: physics pushes them to the bodies, so a last bit or a zero's sign that differed would
// change the game. Levels that do not turn take a short way; these chains mix them with turned and
// scaled levels, zeros of both signs and values that are not finite.
struct Level {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();
};

struct ChainCase {
    const char* name;
    std::vector<Level> levels;  // from the root down to the transform read
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

// Computes v + 2w(u x v) + 2u x (u x v), with u the vector part of q. For a quarter turn about z,
// u is (0, 0, 0.7071) and w is 0.7071, so (1, 0, 0) gives t = (0, 1.4142, 0) and the sum (1, 0, 0)
// + (0, 1, 0) + (-1, 0, 0) = (0, 1, 0). The grouping is part of the expected result: float
// addition is not associative, so regrouping can change the last bit.
Vector3 FullTurn(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// The Hamilton product turns by o first and by a after it, so a parent's rotation stands on the
// left. As in FullTurn, the order of the terms is part of the expected bits.
Quaternion FullProduct(Quaternion a, Quaternion o) {
    return {a.w * o.x + a.x * o.w + a.y * o.z - a.z * o.y, a.w * o.y + a.y * o.w + a.z * o.x - a.x * o.z,
            a.w * o.z + a.z * o.w + a.x * o.y - a.y * o.x, a.w * o.w - a.x * o.x - a.y * o.y - a.z * o.z};
}

// A flattened axis has no inverse, so it gives 0 where the division would give an infinity or NaN.
// The comparison holds for a scale of -0 too.
float FullUnscale(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

// The full formulas, level by level, from the read transform (the last level) up to the root.
Vector3 FullTransformPoint(const std::vector<Level>& levels, std::size_t below, Vector3 p) {
    // below counts the levels applied, starting at the root: levels.size() takes p from the last
    // level's own space to the world, one less takes it from the space of that level's parent, and
    // 0 returns p as it is. The index is unsigned, so the loop compares before it steps down; a
    // condition like i >= 0 would always hold.
    for (std::size_t i = below; i-- > 0;)
        p = levels[i].position + FullTurn(levels[i].rotation, Vector3::Scale(levels[i].scale, p));
    return p;
}

// The positions are left out, since a vector has no place; otherwise the walk is that of a point
// through the whole chain.
Vector3 FullTransformVector(const std::vector<Level>& levels, Vector3 v) {
    for (std::size_t i = levels.size(); i-- > 0;)
        v = FullTurn(levels[i].rotation, Vector3::Scale(levels[i].scale, v));
    return v;
}

// Undoes the levels from the root down, and in each the position, then the turn, then the scale,
// the reverse of FullTransformPoint. What an axis scaled by 0 has lost does not come back: it
// reads 0.
Vector3 FullInverseTransformPoint(const std::vector<Level>& levels, Vector3 p) {
    for (const Level& l : levels) {
        Vector3 q = FullTurn(Quaternion::Inverse(l.rotation), p - l.position);
        p = {FullUnscale(q.x, l.scale.x), FullUnscale(q.y, l.scale.y), FullUnscale(q.z, l.scale.z)};
    }
    return p;
}

// Groups from the root down, as (r0 r1) r2. Grouping from the bottom up would describe the same
// turn but could round differently. The list must hold at least one level, and a single one is
// returned without a multiplication.
Quaternion FullRotation(const std::vector<Level>& levels) {
    Quaternion r = levels.front().rotation;
    for (std::size_t i = 1; i < levels.size(); ++i)
        r = FullProduct(r, levels[i].rotation);
    return r;
}

// Equal strings mean equal bits, which == on floats does not tell: it takes 0 and -0 as equal and
// a NaN as unequal to itself. A 0 prints as 0 and a -0 as 2147483648. The cast compiles only while
// a Vector3 is trivially copyable and exactly three 32-bit words large.
std::string Bits(Vector3 v) {
    auto b = std::bit_cast<std::array<std::uint32_t, 3>>(v);
    return std::to_string(b[0]) + " " + std::to_string(b[1]) + " " + std::to_string(b[2]);
}

std::string Bits(Quaternion q) {
    auto b = std::bit_cast<std::array<std::uint32_t, 4>>(q);
    return Bits(Vector3{q.x, q.y, q.z}) + " " + std::to_string(b[3]);
}

class Chain : public Transforms, public ::testing::WithParamInterface<ChainCase> {
protected:
    // The chain's levels as objects, each under the one before; the last one's transform.
    static Transform* Build(const std::vector<Level>& levels) {
        // The null parent makes the first level a root; after that the pointer serves as the
        // parent of the next level. An empty list gives back null.
        Transform* t = nullptr;
        for (const Level& l : levels) {
            t = GameObject::Create("Level", t)->transform();
            t->SetLocalPosition(l.position);
            t->SetLocalRotation(l.rotation);
            t->SetLocalScale(l.scale);
        }
        return t;
    }
};

class WorldValuesBitForBit : public Chain {};

TEST_P(WorldValuesBitForBit, AsTheFullFormulasGiveThem) {
    const std::vector<Level>& levels = GetParam().levels;
    Transform* t = Build(levels);
    // The signed zeros show where an addition was left out: -0 + 0 is 0, so skipping a position of
    // 0 would leave a -0 in place.
    const Vector3 probes[] = {{-0.0f, 0.0f, -0.0f}, {1.5f, -0.0f, 2.0f}, {-3.0f, 0.25f, -0.0f}};
    for (Vector3 p : probes) {
        EXPECT_EQ(Bits(t->TransformPoint(p)), Bits(FullTransformPoint(levels, levels.size(), p))) << "point";
        EXPECT_EQ(Bits(t->InverseTransformPoint(p)), Bits(FullInverseTransformPoint(levels, p))) << "inverse";
        EXPECT_EQ(Bits(t->TransformVector(p)), Bits(FullTransformVector(levels, p))) << "vector";
        // The call writes its results over its arguments, so it gets copies; p is needed again for
        // the expected values.
        Vector3 point = p, first = p, second = Vector3::up();
        t->TransformPointAndVectors(point, first, second);
        EXPECT_EQ(Bits(point), Bits(FullTransformPoint(levels, levels.size(), p))) << "point of the three";
        EXPECT_EQ(Bits(first), Bits(FullTransformVector(levels, p))) << "first vector of the three";
        EXPECT_EQ(Bits(second), Bits(FullTransformVector(levels, Vector3::up())))
            << "second vector of the three";
    }
    // A transform's position is given in its parent's space, so the levels above are applied and
    // its own turn and scale are not.
    EXPECT_EQ(Bits(t->position()),
              Bits(FullTransformPoint(levels, levels.size() - 1, levels.back().position)));
    EXPECT_EQ(Bits(t->rotation()), Bits(FullRotation(levels)));

    const engine::WorldAxes axes = engine::WorldAxes::Of(*t);
    const Level& own = levels.back();
    // Applying the own level first and then those above is the same sequence of operations as
    // FullTransformVector over the whole chain.
    std::vector<Level> above(levels.begin(), levels.end() - 1);
    EXPECT_EQ(Bits(Vector3(axes.origin.x, axes.origin.y, axes.z)), Bits(t->position())) << "axes origin";
    EXPECT_EQ(Bits(Vector3(axes.right)),
              Bits(Vector3(FullTransformVector(
                  above, FullTurn(own.rotation, Vector3::Scale(own.scale, Vector3::right()))))))
        << "axes right";
    EXPECT_EQ(Bits(Vector3(axes.up)),
              Bits(Vector3(FullTransformVector(
                  above, FullTurn(own.rotation, Vector3::Scale(own.scale, Vector3::up()))))))
        << "axes up";

    // Moved under the root with its world values kept, the new local values are the root's inverse of them.
    if (levels.size() < 3) return;
    // Read before the move, since these are the values it must keep. With fewer than three levels
    // the transform is the root or already its child, so there would be no move to check.
    const Vector3 world = t->position();
    const Quaternion turn = t->rotation();
    t->SetParent(t->root(), true);
    EXPECT_EQ(Bits(t->localPosition()), Bits(FullInverseTransformPoint({levels.front()}, world)));
    EXPECT_EQ(Bits(t->localRotation()),
              Bits(FullProduct(Quaternion::Inverse(levels.front().rotation), turn)));
    // The local values are taken from the transform itself, so this comparison is about the walk
    // up through the new parent: a value remembered from the old parents would show here.
    const std::vector<Level> moved{levels.front(), {t->localPosition(), t->localRotation(), t->localScale()}};
    EXPECT_EQ(Bits(t->position()), Bits(FullTransformPoint(moved, 1, t->localPosition())))
        << "read after the move";
}

constexpr float kInf = std::numeric_limits<float>::infinity();
// Turns nothing, yet the signs of its zeros enter into the products and differ from those of an
// identity with plain zeros. kChains is built from these globals and has to stay below them, as
// globals in one file that need code to run are initialised in the order of their definitions.
const Quaternion kNoTurnNegativeZeros{-0.0f, 0.0f, -0.0f, 1.0f};
const Quaternion kQuarterBack = Quaternion::AngleAxis(-90.0f, Vector3::forward());  // x and y are -0

Level At(Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3::one()) {
    return {position, rotation, scale};
}

// A level that does nothing can still change bits in the full formulas: a position of 0 makes a -0
// into 0, while -0 + -0 stays -0. With an infinite coordinate the zero parts of a rotation give 0
// times infinity, which is NaN, so the plain root above the infinite level turns even the y of 1
// into NaN.
const std::vector<ChainCase> kChains{
    ChainCase{
        "unturned levels above a turned one",
        {At({}), At({}), At({0.5f, -0.0f, 0.0f}, Quaternion::AngleAxis(30.0f, Vector3::forward())), At({})}},
    ChainCase{
        "negative zeros in unturned levels",
        {At({-0.0f, 0.0f, -0.0f}), At({0.0f, -0.0f, 1.0f}, kNoTurnNegativeZeros),
         At({-0.0f, 2.0f, -0.0f}, {}, {2.0f, -1.0f, 1.0f}), At({-0.0f, -0.0f, -0.0f}, kNoTurnNegativeZeros)}},
    ChainCase{"a turn with negative zeros between unturned levels",
              {At({1.0f, 1.0f, 0.0f}), At({}, kQuarterBack, {1.0f, 1.0f, -1.0f}), At({-0.0f, 0.0f, -2.0f}),
               At({})}},
    ChainCase{"a flattened axis",
              {At({}, {}, {0.0f, 1.0f, 1.0f}), At({-0.0f, 3.0f, 0.0f}), At({}, kQuarterBack)}},
    ChainCase{"a position that is not finite", {At({}), At({kInf, 1.0f, 0.0f}), At({-0.0f, 0.0f, 0.0f})}},
    ChainCase{"identity levels only, so nothing later hides a -0 left in",
              {At({}), At({-0.0f, 0.0f, -0.0f}, kNoTurnNegativeZeros), At({})}}};

INSTANTIATE_TEST_SUITE_P(Chains, WorldValuesBitForBit, ::testing::ValuesIn(kChains));

std::string Bits(const engine::WorldAxes& axes) {
    return Bits(Vector3(axes.origin.x, axes.origin.y, axes.z)) + " | " + Bits(Vector3(axes.right)) + " | " +
           Bits(Vector3(axes.up));
}

// Kept axes start their walk from the levels below the lowest one that changed; after any change, at
// any level, they are what a whole walk gives, to the bit.
TEST_F(Transforms, KeptWorldAxesBitForBit) {
    // A chain of five levels read at the leaf, with changes to come near its end, in the middle
    // and at the top. Elsewhere is a second root, whose negative y scale mirrors what is put under
    // it.
    Transform* top = GameObject::Create("Top")->transform();
    Transform* board = GameObject::Create("Board", top)->transform();
    Transform* body = GameObject::Create("Body", board)->transform();
    Transform* root = GameObject::Create("Root", body)->transform();
    Transform* leaf = GameObject::Create("Leaf", root)->transform();
    Transform* elsewhere = GameObject::Create("Elsewhere")->transform();
    elsewhere->SetLocalScale({1.5f, -0.5f, 1.0f});
    // 0.708042 is no exact binary fraction, so products with it round, and grouping the same
    // factors differently can show in the last bit.
    root->SetLocalScale({0.708042f, 0.708042f, 0.708042f});
    leaf->SetLocalScale({0.609375f, 0.609375f, 1.0f});
    leaf->SetLocalPosition({-0.0f, 0.0f, -0.0f});

    struct Step {
        const char* what;
        std::function<void()> change;
        // This is what the first Update after the change must return.
        bool moves = true;  // whether it moves the leaf
    };
    int turn = 0;
    // The steps add up, as nothing is reset between them, so moving one changes what the later
    // ones test. The first changes nothing and still counts as a move, because no axes have been
    // kept yet.
    const Step steps[] = {
        {"nothing yet", [] {}},
        {"the body moves",
         [&] {
             body->SetLocalPosition({1.25f, -3.5f, 0.0f});
         }},
        {"the body turns", [&] { body->SetLocalRotation(Quaternion::Euler(0, 0, 33.0f + 7.0f * ++turn)); }},
        {"the body moves and turns again",
         [&] {
             body->SetLocalPosition({-2.0f, 0.5f, -0.0f});
             body->SetLocalRotation(Quaternion::Euler(0, 0, -71.0f));
         }},
        {"the board moves",
         [&] {
             board->SetLocalPosition({0.0f, -7.25f, 0.0f});
         }},
        {"the body moves after that",
         [&] {
             body->SetLocalPosition({3.0f, 1.0f, 0.0f});
         }},
        {"a kept level scales",
         [&] {
             root->SetLocalScale({2.0f, 0.5f, 1.0f});
         }},
        {"the leaf itself moves",
         [&] {
             leaf->SetLocalPosition({0.25f, 0.0f, 0.0f});
         }},
        {"the body moves once more",
         [&] {
             body->SetLocalPosition({-1.0f, -1.0f, 0.0f});
         }},
        {"a kept level goes under another parent", [&] { root->SetParent(elsewhere, false); }},
        {"its new parent moves",
         [&] {
             elsewhere->SetLocalPosition({4.0f, 4.0f, 0.0f});
         }},
        {"the old body moves, which is no longer above",
         [&] {
             // The root object hangs under elsewhere by now, so this change must neither be
             // reported nor alter the leaf's axes.
             body->SetLocalPosition({9.0f, 9.0f, 0.0f});
         },
         false},
        {"back under the body", [&] { root->SetParent(body, false); }},
        {"the top turns", [&] { top->SetLocalRotation(Quaternion::Euler(0, 0, 12.0f)); }},
        {"the body flattens",
         [&] {
             body->SetLocalScale({1.0f, 0.0f, 1.0f});
         }},
        {"the body goes back to -0",
         [&] {
             body->SetLocalScale(Vector3::one());
             body->SetLocalPosition({-0.0f, -0.0f, -0.0f});
         }},
    };
    engine::KeptWorldAxes kept;
    for (const Step& step : steps) {
        step.change();
        // Update reports a change since its last call and takes note of it, so the second call,
        // with nothing changed in between, must return false and leave the axes as they are.
        EXPECT_EQ(kept.Update(*leaf), step.moves) << step.what;
        EXPECT_EQ(Bits(kept.axes()), Bits(engine::WorldAxes::Of(*leaf))) << step.what;
        EXPECT_FALSE(kept.Update(*leaf)) << step.what << ", read again";
        EXPECT_EQ(Bits(kept.axes()), Bits(engine::WorldAxes::Of(*leaf))) << step.what << ", read again";
    }
}

// The write-back of a body sets a transform's world x, y and turn at once, with a short way below parents
// that do nothing. Its local values must be those of SetPosition and SetRotation to the bit, on any chain.
class PlanarPose : public Chain {};

TEST_P(PlanarPose, SetsWhatSetPositionAndSetRotationSet) {
    struct Pose {
        float x, y;
        Quaternion rotation;
    };
    const Pose poses[] = {{1.5f, -0.0f, Quaternion::AngleAxis(30.0f, Vector3::forward())},
                          {-0.0f, 0.0f, kQuarterBack},
                          {-2.0f, 0.25f, kNoTurnNegativeZeros},
                          {kInf, 2.0f, {}}};
    for (const Pose& pose : poses) {
        // Both chains are built before the write: building one, like the writes to apart, can
        // raise the latest version, and the check against latestVersion needs planar's write to be
        // the last change.
        Transform* planar = Build(GetParam().levels);
        Transform* apart = Build(GetParam().levels);
        planar->SetPlanarPose(pose.x, pose.y, pose.rotation);
        EXPECT_EQ(planar->version(), Transform::latestVersion()) << "the newest change of all";
        // SetPlanarPose takes no z, so the reference passes on the world z it already has.
        apart->SetPosition({pose.x, pose.y, apart->position().z});
        apart->SetRotation(pose.rotation);
        EXPECT_EQ(Bits(planar->localPosition()), Bits(apart->localPosition())) << pose.x << " " << pose.y;
        EXPECT_EQ(Bits(planar->localRotation()), Bits(apart->localRotation())) << pose.x << " " << pose.y;
        EXPECT_EQ(planar->isLocalIdentity(), apart->isLocalIdentity());
    }
}

// The write-back asks for no queue entry when it brings the only watches below up to date itself; an
// entry an earlier change queued must go too, or the next sync would visit the transform after all.
TEST_P(PlanarPose, LeavesNoChangeQueuedWhenAskedNotToQueue) {
    for (const bool queue : {true, false}) {
        Transform* planar = Build(GetParam().levels);
        planar->AddWatch();
        // Empties the queue of what building the chain put there, so the count below starts from
        // nothing.
        Transform::TakeChanged([](Transform&) {});
        // With queue set, this change and the pose written after it must still give one visit, not
        // two.
        planar->SetLocalPosition({0.5f, 0.0f, 0.0f});
        planar->SetPlanarPose(1.0f, 2.0f, kQuarterBack, queue);
        int visits = 0;
        Transform::TakeChanged([&](Transform& changed) { visits += &changed == planar ? 1 : 0; });
        EXPECT_EQ(visits, queue ? 1 : 0) << (queue ? "queued" : "not queued");
        planar->RemoveWatch();
    }
}

std::vector<ChainCase> PlanarChains() {
    // The added chains reach the parents that do nothing and the edges of that case: no parent at
    // all, an infinite position of the transform's own, and a parent whose rotation is no turn but
    // holds a -0.
    std::vector<ChainCase> chains = kChains;
    chains.push_back({"a root", {At({1.0f, -0.0f, -0.0f})}});
    chains.push_back({"parents that do nothing, zeros of both signs",
                      {At({-0.0f, 0.0f, -0.0f}), At({}), At({0.0f, -0.0f, -0.0f}, kQuarterBack)}});
    chains.push_back({"parents that do nothing above a position that is not finite",
                      {At({}), At({}), At({-kInf, 1.0f, 3.0f})}});
    chains.push_back({"a parent that does nothing but turn by negative zeros",
                      {At({}), At({}, kNoTurnNegativeZeros), At({2.0f, 1.0f, -0.0f})}});
    return chains;
}

INSTANTIATE_TEST_SUITE_P(Chains, PlanarPose, ::testing::ValuesIn(PlanarChains()));

// Whether the parents do nothing is kept between writes: a parent that starts or stops doing something,
// or a new parent, must be seen by the next write.
TEST_F(Transforms, PlanarPoseSeesParentsThatChange) {
    // One of two like trees, Root over Parent over Body. The steps change Parent and what is above
    // it, and the poses are written to Body.
    struct Twin {
        Transform* written;
        Transform* parent;
    };
    auto make = [] {
        Transform* parent =
            GameObject::Create("Parent", GameObject::Create("Root")->transform())->transform();
        return Twin{GameObject::Create("Body", parent)->transform(), parent};
    };
    Twin planar = make(), apart = make();
    Transform* turned = MakeParent();
    // The steps add up and their order counts: those that scale the grandparent reach it through
    // the parent, so they have to come before the parent moves. After that the same call gives the
    // turned object, and after the last step null.
    const std::vector<std::pair<const char*, std::function<void(Twin&)>>> steps{
        {"parents doing nothing", [](Twin&) {}},
        {"the parent moved",
         [](Twin& t) {
             t.parent->SetLocalPosition({1.0f, 2.0f, 0.0f});
         }},
        {"the parent back at zero",
         [](Twin& t) {
             t.parent->SetLocalPosition({-0.0f, 0.0f, 0.0f});
         }},
        {"the parent turned", [](Twin& t) { t.parent->SetLocalRotation(Quaternion::Euler(0, 0, 45)); }},
        {"the parent's turn undone", [](Twin& t) { t.parent->SetLocalRotation({}); }},
        {"the grandparent scaled",
         [](Twin& t) {
             t.parent->parent()->SetLocalScale({2.0f, 1.0f, 1.0f});
         }},
        {"the grandparent back to scale one",
         [](Twin& t) { t.parent->parent()->SetLocalScale(Vector3::one()); }},
        {"the parent under a turned one", [turned](Twin& t) { t.parent->SetParent(turned, false); }},
        {"the parent a root again", [](Twin& t) { t.parent->SetParent(nullptr, false); }},
    };
    float x = 0.5f;
    for (const auto& [name, change] : steps) {
        change(planar);
        change(apart);
        // The pose differs at each step, with x at 0.5, 1.75, 3 and the turn at 5, 17.5, 30
        // degrees, so local values left from the step before cannot pass for new ones.
        const Quaternion turn = Quaternion::AngleAxis(x * 10.0f, Vector3::forward());
        planar.written->SetPlanarPose(x, -x, turn);
        apart.written->SetPosition({x, -x, apart.written->position().z});
        apart.written->SetRotation(turn);
        EXPECT_EQ(Bits(planar.written->localPosition()), Bits(apart.written->localPosition())) << name;
        EXPECT_EQ(Bits(planar.written->localRotation()), Bits(apart.written->localRotation())) << name;
        x += 1.25f;
    }
}

}  // namespace
}  // namespace scenetest
