/*
 * Drives the turret through pointer input, as a finger would, and checks what it fires, refuses or
 * swaps. The fixture loads a board and the turret; Press, MoveTo and Release step a frame after
 * each pointer event so that the turret can act on it, and DragAndRelease chains the three. A
 * press starts the aim, moves turn it and the release fires, unless the aim is invalid, a block
 * bit is set or a throw is still pending. Tests then read the flying bubble from the context's
 * shooting list or step until its flight is over. The last test builds a second turret by hand and
 * watches it start.
 */
#include <cmath>
#include <functional>

#include "ShootTest.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationState.h"
#include "engine/render/ParticleSystem.h"

namespace KelvoGame::Bubble {

namespace {

constexpr std::string_view kTwoRows =
    "r b r b r b r b r b r\n"
    " b r b r b r b r b r";

}  // namespace

// A finger on the turret: pressed at the front slot's side, moved in a few steps to `to`, released there.
class TurretTest : public ShootTest {
public:
    void SetUp() override {
        ShootTest::SetUp();
        LoadRows(kTwoRows);
        ASSERT_TRUE(LoadTurret());
        // Lines logged while loading are dropped, so the log checks in the tests see only what the
        // test itself caused.
        logs().Clear();
    }

    void Press(engine::Vector2 at) {
        input().PointerDown(Screen(at));
        StepFrames(1);
    }
    // Starts from the turret's last touch position, so a Press has to come first. With kMoves at 4
    // the points lie at 0.25, 0.5, 0.75 and 1 of the way, the last one on the target itself;
    // without the cast, integer division would give 0 for the first three.
    void MoveTo(engine::Vector2 to) {
        const engine::Vector2 from = turret->m_touchPos();
        for (int i = 1; i <= kMoves; ++i) {
            input().PointerMove(Screen(engine::Vector2::Lerp(from, to, static_cast<float>(i) / kMoves)));
            StepFrames(1);
        }
    }
    void Release(engine::Vector2 at) {
        input().PointerUp(Screen(at));
        StepFrames(1);
    }
    void DragAndRelease(engine::Vector2 to) {
        Press(kFrontSlot + engine::Vector2{0.0f, 1.0f});
        MoveTo(to);
        Release(to);
    }
    // The aim a finger at this point should give: the unit vector from the front slot to it. Where
    // the press began plays no part.
    static engine::Vector2 AimAt(engine::Vector2 to) { return (to - kFrontSlot).normalized(); }
    // Asks InFlight first, since front() on an empty list is undefined. The tests read the
    // movement before they let the shot fly out.
    Play::BubbleAmmoMovement* Flight() {
        return InFlight() ? context().m_shootingBubbleList.front()->m_bubbleGraphic->m_movement.get()
                          : nullptr;
    }

    static constexpr int kMoves = 4;
};

TEST_F(TurretTest, ADragAimsAndTheReleaseShootsAlongTheLineFromTheFrontSlotToTheFinger) {
    const engine::Vector2 finger{-2.0f, 1.0f};
    const int shots = shooter->GetBubbleQueueCount();
    const std::optional<HexPoint> predicted =
        Play::ShotPredictor::PredictAttachPoint(kFrontSlot, AimAt(finger), kSpeed);
    ASSERT_TRUE(predicted);

    Press(kFrontSlot + engine::Vector2{0.0f, 1.0f});
    MoveTo(finger);
    EXPECT_TRUE(turret->m_isValidDrag());
    EXPECT_TRUE(turret->m_isDraging());
    EXPECT_TRUE(turret->m_shooterDir() == AimAt(finger));
    EXPECT_FALSE(InFlight()) << "nothing leaves before the release";
    Release(finger);

    Play::BubbleAmmoMovement* flight = Flight();
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(flight->m_direction() == AimAt(finger));
    EXPECT_TRUE(turret->ShouldLockTurret());
    ASSERT_TRUE(FlyOut());
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(AttachedCell(attached[0]), *predicted);
    EXPECT_TRUE(Settle());
    EXPECT_FALSE(turret->ShouldLockTurret()) << "the turn is over";
    // The slots are refilled some frames after the turn ends, so the test waits for both bubbles
    // before it reads the queue: one shot must lower the count by exactly one.
    EXPECT_TRUE(StepUntil([this] { return front->m_bubble() && second->m_bubble(); }));
    EXPECT_EQ(shooter->GetBubbleQueueCount(), shots - 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(TurretTest, AMissChangesNothingButTheShotCount) {
    // A bouncing roof sends the shot back down instead of holding it, which is how this shot can
    // miss on its way up.
    roof->SetCanBounce(true);
    const int shots = shooter->GetBubbleQueueCount();
    // Off the bouncing roof through the gap: no bubble in the way back down.
    for (int column = 0; column < 11; ++column)
        if (BubbleEntity* bubble = At(column, kTopRow)) BubbleEntityExtension::DestroyBubble(*bubble);
    // The lower row has ten columns to the top row's eleven.
    for (int column = 0; column < 10; ++column)
        if (BubbleEntity* bubble = At(column, kTopRow - 1)) BubbleEntityExtension::DestroyBubble(*bubble);
    StepFrames(2);
    const int emptied = OnBoard();
    ASSERT_EQ(emptied, 0);

    DragAndRelease({0.1f, 3.0f});
    ASSERT_TRUE(InFlight());
    ASSERT_TRUE(FlyOut());

    EXPECT_TRUE(attached.empty());
    EXPECT_EQ(OnBoard(), emptied);
    EXPECT_TRUE(Settle());
    EXPECT_FALSE(turret->ShouldLockTurret());
    EXPECT_TRUE(StepUntil([this] { return front->m_bubble() && second->m_bubble(); }));
    EXPECT_EQ(shooter->GetBubbleQueueCount(), shots - 1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "it fell below the play frame"));
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

struct ReleaseCase {
    const char* name;
    engine::Vector2 finger;
    bool shoots;
};

class TurretRelease : public TurretTest, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(TurretRelease, ShootsOnlyAValidAim) {
    const ReleaseCase& c = GetParam();
    const engine::Vector2 before = turret->m_shooterDir();
    // Press and release share one point with no move between them, so this point alone decides
    // whether the aim is valid.
    Press(c.finger);
    Release(c.finger);
    EXPECT_EQ(InFlight(), c.shoots) << c.name;
    const engine::Vector2 dir = turret->m_shooterDir();
    // A finger exactly on the slot gives a line of length zero, and dividing by that length would
    // leave NaN in the direction.
    EXPECT_TRUE(std::isfinite(dir.x) && std::isfinite(dir.y)) << c.name;
    if (!c.shoots) {
        EXPECT_TRUE(front->m_bubble() != nullptr) << c.name << ": the front bubble stays";
        EXPECT_EQ(logs().ErrorCount(), 0) << c.name << testing::PrintToString(logs().Lines());
    }
    if (c.finger == kFrontSlot) {
        EXPECT_TRUE(dir == before) << "the last aim is kept";
    }
}

// 0.0875 is about the tangent of 5 degrees: 4 units to the left and 4 * 0.0875 = 0.35 up from the
// slot's height of -8 points 85 degrees away from straight up.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurretRelease,
    testing::Values(ReleaseCase{"a tap inside the cone", {1.0f, 2.0f}, true},
                    ReleaseCase{"85 degrees left of straight up", {-4.0f, -8.0f + 4.0f * 0.0875f}, false},
                    ReleaseCase{"exactly on the front slot", ShootTest::kFrontSlot, false}));

TEST_F(TurretTest, APressIsRefusedWhileAShootBlockBitIsSet) {
    logic->m_shootLogic().Block(Play::ShootLogic::GameInit);
    DragAndRelease({1.0f, 2.0f});
    EXPECT_FALSE(InFlight());
    EXPECT_FALSE(turret->m_isTouchDown());

    // The same gesture fires once the bit is cleared, which shows that the bit alone had stopped
    // it.
    logic->m_shootLogic().UnBlock(Play::ShootLogic::GameInit);
    DragAndRelease({1.0f, 2.0f});
    EXPECT_TRUE(InFlight());
}

TEST_F(TurretTest, AThrowLeavesWithTheAimOfItsReleaseAndLocksTheTurretUntilItLeaves) {
    std::function<void()> letGo;
    // This hook stores the release callback instead of calling it, so the shot stays pending until
    // the test runs letGo.
    shooter->m_shooterThrow = [&letGo](std::function<void()> release) { letGo = std::move(release); };
    const engine::Vector2 first{-1.5f, 2.0f};
    DragAndRelease(first);
    ASSERT_TRUE(letGo) << "the character throws";
    EXPECT_FALSE(InFlight());
    EXPECT_TRUE(shooter->m_isThrowPending());
    EXPECT_TRUE(turret->ShouldLockTurret());

    // A second drag while the hand is still up: refused, and the pending shot keeps its aim.
    DragAndRelease({2.0f, 1.0f});
    EXPECT_FALSE(turret->m_isTouchDown());
    // Time passes after the refused drag, so the direction checked below must be the one kept from
    // the first finger at (-1.5, 2), not one worked out again from the later finger at (2, 1).
    StepFrames(30);
    letGo();

    Play::BubbleAmmoMovement* flight = Flight();
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(flight->m_direction() == AimAt(first));
    // One entry only: the refused drag has not queued a second shot behind the first.
    EXPECT_EQ(context().m_shootingBubbleList.size(), 1u);
    EXPECT_FALSE(shooter->m_isThrowPending());
}

TEST_F(TurretTest, ATapOnTheTurretSwapsTheLoadedBubbles) {
    // Both pointers are kept from before the tap, so the checks at the end show that the same two
    // bubbles changed places and were not replaced by new ones.
    BubbleEntity* a = front->m_bubble();
    BubbleEntity* b = second->m_bubble();
    input().Tap(Screen(kTurretBody));
    EXPECT_TRUE(front->IsBusy() && second->IsBusy()) << "both travel";
    ASSERT_TRUE(StepUntil([this] { return !front->IsBusy() && !second->IsBusy(); }));
    EXPECT_EQ(front->m_bubble(), b);
    EXPECT_EQ(second->m_bubble(), a);
    EXPECT_FALSE(InFlight());
}

// A turret set up as the scene sets one: the shoot clip plays at the turret's speed, and the swap hint
// and its effect show once it starts.
TEST_F(ShootTest, ATurretStartsWithItsShootSpeedAndShowsTheSwapHint) {
    engine::GameObject* object = engine::GameObject::Create("Second Turret");
    // Inactive while it is put together, so that the turret starts only at SetActive(true), when
    // its clip, hint and effect are all assigned.
    object->SetActive(false);
    auto* other = object->AddComponent<Play::BubbleTurret>();
    auto* animation = object->AddComponent<engine::Animation>();
    animation->AddClip(std::make_shared<engine::AnimationClip>("Shoot"));
    other->m_shootAnim = animation;
    engine::GameObject* hint = engine::GameObject::Create("Swap Hint", object->transform());
    // The hint and the effect begin hidden; finding them active at the end shows that the turret
    // switched them on.
    hint->SetActive(false);
    other->m_hintSwapObj = hint;
    engine::GameObject* sparkle = engine::GameObject::Create("Swap Sparkle", object->transform());
    sparkle->SetActive(false);
    other->m_swapBubbleEffect = sparkle->AddComponent<engine::ParticleSystem>();
    object->SetActive(true);
    StepFrames(1);
    EXPECT_FLOAT_EQ(animation->GetState("Shoot")->speed, 5.0f);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(sparkle->activeSelf());
    EXPECT_TRUE(other->m_swapBubbleEffect->isPlaying());
}

}  // namespace KelvoGame::Bubble
