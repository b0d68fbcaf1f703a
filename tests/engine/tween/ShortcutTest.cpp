/*
 * Checks the shortcut functions that tween a transform, a component or any class with matching
 * members. Rotation modes and punches run as parameterised cases; the others step a fixed number
 * of frames, or step until the tween completes, and compare the target's state. Six frames make a
 * tenth of a second. Small component classes in the middle of the code take the place of sprites,
 * texts and UI rectangles.
 */
#include <algorithm>

#include "TweenFixture.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace tweentest {
namespace {

using engine::Color;
using engine::Ease;
using engine::Object;
using engine::PathType;
using engine::Quaternion;
using engine::RotateMode;
using engine::Transform;
using engine::Tweener;
using engine::Vector2;
using engine::Vector3;
using engine::Mathf::DeltaAngle;

using Shortcuts = TweenTest;

// One rotation to play. The end angle alone cannot tell a short turn from a long one, so each case
// also states where the rotation stands after a quarter of the time.
struct RotationCase {
    const char* name;
    float startZ;
    float endZ;
    RotateMode mode;
    bool relative;
    float quarterZ;  // the angle a quarter of the way, linear ease
};

class Rotations : public TweenTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotations, TurnTheWayTheirModeSays) {
    const RotationCase& c = GetParam();
    Transform* t = MakeTransform();
    t->SetLocalEulerAngles({0, 0, c.startZ});
    DOLocalRotate(t, {0, 0, c.endZ}, 0.2f, c.mode).SetRelative(c.relative).SetEase(Ease::Linear);
    // The tween lasts 12 frames, so 3 are the quarter and the next 9 finish it.
    StepFrames(3);
    // Compares angles modulo a full turn, so 355 and -5 count as equal whichever way the rotation
    // is stored.
    EXPECT_NEAR(DeltaAngle(t->localEulerAngles().z, c.quarterZ), 0.0f, 0.01f);
    StepFrames(9);
    const float endZ = c.relative ? c.startZ + c.endZ : c.endZ;
    EXPECT_NEAR(DeltaAngle(t->localEulerAngles().z, endZ), 0.0f, 0.01f);
}

// From 350 to 10 the short way is 20 degrees forward, so a quarter gives 355. Two full turns give
// 180 after a quarter when the difference is kept whole, where Fast would not move. The relative
// case adds 540 / 4 = 135 to 90 and gets 225.
INSTANTIATE_TEST_SUITE_P(
    Tweens, Rotations,
    ::testing::Values(RotationCase{"fast_takes_the_short_way", 350, 10, RotateMode::Fast, false, 355},
                      RotationCase{"fast_ignores_whole_turns", 0, 360, RotateMode::Fast, false, 0},
                      RotationCase{"beyond_360_turns_the_full_difference", 0, 720, RotateMode::FastBeyond360,
                                   false, 180},
                      RotationCase{"relative_turns_the_angle_given", 90, 540, RotateMode::Fast, true, 225}),
    CaseName());

TEST_F(Shortcuts, WorldRotationOfAChildCountsTheParent) {
    Transform* parent = MakeTransform("Parent");
    parent->SetLocalEulerAngles({0, 0, 90});
    Transform* child = engine::GameObject::Create("Child", parent)->transform();
    DORotate(child, {0, 0, 180}, 0.1f);
    StepFrames(6);
    EXPECT_NEAR(DeltaAngle(child->eulerAngles().z, 180), 0.0f, 0.01f);
    // The parent already contributes 90 degrees, so reaching 180 in the world leaves 90 for the
    // child's own rotation.
    EXPECT_NEAR(DeltaAngle(child->localEulerAngles().z, 90), 0.0f, 0.01f);
}

TEST_F(Shortcuts, AxisTweensLeaveTheOtherAxesFree) {
    Transform* t = MakeTransform("Ball", {1, 2, 3});
    // Two tweens write the same position in the same frames. Each may touch just its own axis,
    // otherwise one would overwrite the progress of the other.
    DOLocalMoveX(t, 5.0f, 0.1f);
    DOLocalMoveY(t, -1.0f, 0.2f);
    DOScaleX(t, 3.0f, 0.1f);
    StepFrames(6);
    EXPECT_EQ(t->localPosition().x, 5.0f);
    EXPECT_EQ(t->localPosition().z, 3.0f);
    EXPECT_EQ(t->localScale(), Vector3(3, 1, 1));
    StepFrames(6);
    EXPECT_EQ(t->localPosition(), Vector3(5, -1, 3));
}

// Measures to the nearest sample, not to the segments between samples, so the result includes the
// gap between two frames. With no samples it returns the large starting value, which fails the
// caller's check.
float DistanceToPolyline(const std::vector<Vector3>& samples, Vector3 point) {
    float best = 1e9f;
    for (const Vector3& s : samples)
        best = std::min(best, Vector3::Distance(s, point));
    return best;
}

TEST_F(Shortcuts, PathsRunThroughEveryWaypoint) {
    const std::vector<Vector3> waypoints{{1, 0, 0}, {1, 1, 0}, {0, 2, 0}};
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        Transform* t = MakeTransform("Flyer");
        Tweener path = DOLocalPath(t, waypoints, 2.0f, type, 10).SetEase(Ease::Linear);
        const int startFrame = engine::Time::frameCount();
        std::vector<Vector3> samples;
        while (!path.IsComplete()) {
            StepFrames(1);
            samples.push_back(t->localPosition());
        }
        // The linear path is about 3.41 long and takes 120 frames, so samples lie some 0.028 apart
        // and a waypoint is at most about 0.014 from one. That leaves room under the 0.03 limit.
        for (const Vector3& point : waypoints)
            EXPECT_LT(DistanceToPolyline(samples, point), 0.03f) << static_cast<int>(type) << " " << point;
        EXPECT_EQ(t->localPosition(), waypoints.back());
        EXPECT_EQ(engine::Time::frameCount() - startFrame, 120);
    }
}

TEST_F(Shortcuts, ASpeedBasedPathTakesItsLengthOverItsSpeedAndARelativeOneStartsWhereItStands) {
    Transform* t = MakeTransform("Flyer", {0, 0, 0});
    // The start listed again as the first waypoint adds nothing to the length.
    Tweener path =
        DOLocalPath(t, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 4.0f).SetSpeedBased().SetEase(Ease::Linear);
    Transform* offset = MakeTransform("Offset", {1, 1, 0});
    // The waypoints are offsets from (1, 1, 0), so the path ends at (4, 2, 0). Its length is 3 + 1
    // = 4 and at speed 4 it takes one second, like the path above.
    DOLocalPath(offset, {{3, 0, 0}, {3, 1, 0}}, 4.0f).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    // After half a second both have covered 2 units, still on the first long segment.
    StepFrames(30);
    EXPECT_EQ(t->localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(offset->localPosition(), Vector3(3, 1, 0));
    StepFrames(30);
    EXPECT_TRUE(path.IsComplete());
    // The 4 passed in was a speed; once the path has run, its duration reads as length over speed.
    EXPECT_FLOAT_EQ(path.Duration(), 1.0f);
    EXPECT_EQ(offset->localPosition(), Vector3(4, 2, 0));
}

// The expected lows fit a back swing of four fifths of the punch times the elasticity: 1 - 0.5 *
// 0.8 * 0.5 = 0.8 for the half elastic case and 0.6 for the fully elastic one.
struct PunchCase {
    const char* name;
    float elasticity;
    float lowest;  // of the punched scale x
};

class Punches : public TweenTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(Punches, SwingOutAndComeBackToTheStart) {
    Transform* t = MakeTransform();
    Tweener punch = DOPunchScale(t, {0.5f, 0.5f, 0}, 0.5f, 4, GetParam().elasticity);
    float highest = 1.0f;
    float lowest = 1.0f;
    // The extremes are gathered frame by frame while the punch runs, since the scale is back at 1
    // when it completes.
    StepUntil([&] {
        highest = std::max(highest, t->localScale().x);
        lowest = std::min(lowest, t->localScale().x);
        return punch.IsComplete();
    });
    EXPECT_NEAR(highest, 1.5f, 0.01f) << "the full punch first";
    EXPECT_NEAR(lowest, GetParam().lowest, 0.01f);
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(Tweens, Punches,
                         ::testing::Values(PunchCase{"inelastic_falls_back_to_the_start", 0.0f, 1.0f},
                                           PunchCase{"half_elastic_swings_past_it", 0.5f, 0.8f},
                                           PunchCase{"elastic_swings_as_far_back", 1.0f, 0.6f}),
                         CaseName());

TEST_F(Shortcuts, PositionAndRotationPunchesEndWhereTheyStarted) {
    Transform* t = MakeTransform("Button", {2, 3, 0});
    t->SetLocalEulerAngles({0, 0, 30});
    DOPunchPosition(t, {0.4f, 0, 0}, 0.3f, 4, 0.5f);
    Tweener turn = DOPunchRotation(t, {0, 0, 20}, 0.3f, 4, 0.5f);
    // The punch is at full strength here, so the values are start plus punch: 2 + 0.4 and 30 + 20.
    StepFrames(3);  // a sixth of the time: the first extreme, with 4 more swings to come
    EXPECT_NEAR(t->localPosition().x, 2.4f, 1e-4f);
    EXPECT_NEAR(t->localEulerAngles().z, 50.0f, 1e-3f);
    StepFrames(15);
    EXPECT_TRUE(turn.IsComplete());
    EXPECT_EQ(t->localPosition(), Vector3(2, 3, 0));
    EXPECT_NEAR(t->localEulerAngles().z, 30.0f, 1e-3f);
}

// Stand-ins for the renderers and UI classes that plug into the shortcuts by their members alone.
class Tinted : public engine::Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }

private:
    Color m_color = Color::white();
};

class Group : public engine::Component {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a; }

private:
    float m_alpha = 1.0f;
};

// Offers the position in a 2D and a 3D form over the same data, so either kind of shortcut can
// drive it.
class Anchored : public engine::Component {
public:
    Vector2 anchoredPosition() const { return m_position; }
    void SetAnchoredPosition(Vector2 p) { m_position = p; }
    Vector3 anchoredPosition3D() const { return {m_position.x, m_position.y, m_z}; }
    void SetAnchoredPosition3D(Vector3 p) {
        // Assigning to a Vector2 drops z, so z has to be stored separately below.
        m_position = p;
        m_z = p.z;
    }

private:
    // A start away from zero reveals a tween that resets the axis it should leave alone.
    Vector2 m_position{10, 20};
    float m_z = 0.0f;
};

TEST_F(Shortcuts, ColourAlphaAndAnchoredPositionOfAnyClassWithTheMembers) {
    auto* go = engine::GameObject::Create("Widget");
    auto* sprite = go->AddComponent<Tinted>();
    // A second component of the same class on the same object: each tween has to stay with its own
    // component instance and not with the object or the type.
    auto* text = go->AddComponent<Tinted>();
    auto* group = go->AddComponent<Group>();
    auto* rect = go->AddComponent<Anchored>();
    auto* deep = go->AddComponent<Anchored>();
    DOColor(sprite, Color{1, 0, 0, 0.5f}, 0.1f);
    text->SetColor(Color{0, 0, 1, 1});
    DOFade(text, 0.0f, 0.1f);
    DOFade(group, 0.25f, 0.1f);
    DOAnchorPosX(rect, 90.0f, 0.1f);
    DOAnchorPos3D(deep, {1, 2, 3}, 0.1f);
    StepFrames(6);
    EXPECT_EQ(sprite->color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(text->color(), (Color{0, 0, 1, 0})) << "a fade leaves the colour";
    EXPECT_EQ(group->alpha(), 0.25f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(90, 20));
    EXPECT_EQ(deep->anchoredPosition3D(), Vector3(1, 2, 3));
}

TEST_F(Shortcuts, ASnappedAnchoredPunchWritesWholeUnits) {
    auto* rect = engine::GameObject::Create("Button")->AddComponent<Anchored>();
    Tweener punch = DOPunchAnchorPos(rect, {7.3f, 0}, 0.5f, 4, 0.5f, true);
    bool whole = true;
    StepUntil([&] {
        const float x = rect->anchoredPosition().x;
        // Checked on every frame, because the start and end are whole numbers anyway and would
        // hide a tween that does not snap.
        whole = whole && x == std::round(x);
        return punch.IsComplete();
    });
    EXPECT_TRUE(whole);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
}

TEST_F(Shortcuts, ComponentTargetsDieWithTheirComponentAndAreKilledThroughAnyBase) {
    auto* go = engine::GameObject::Create("Widget");
    auto* sprite = go->AddComponent<Tinted>();
    auto* group = go->AddComponent<Group>();
    Tweener fade = DOFade(sprite, 0.0f, 1.0f).OnComplete(Note("never"));
    Tweener groupFade = DOFade(group, 0.0f, 1.0f);
    StepFrames(2);
    // The tween was made with the derived type and is looked up through a base pointer. The count
    // of 1 shows that the sprite's fade, on the same object, is not taken along.
    EXPECT_EQ(DOKill(static_cast<engine::Component*>(group)), 1);
    Object::Destroy(sprite);
    // Destroy takes effect later, so the tween gets further frames in which to notice that its
    // target is gone. It then ends without its completion callback.
    StepFrames(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(groupFade.IsActive());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace tweentest
