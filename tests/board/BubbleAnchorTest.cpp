/*
 * Tests the spring that pulls a shown cell back to its place: how it settles and falls asleep, its
 * force limit and damping, forces that last one step, and which cells are stepped at all. A test
 * disturbs the cell or its anchor, steps frames and compares the outcome with the cell's place on
 * the board. Expected speeds are worked out from steps of 1/60 s, each dividing the speed by 1 +
 * dt * 0.1. The last test covers the graphics, which stay upright while their cells turn with the
 * board.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "BoardTest.h"
#include "board/BubbleAnchor.h"

namespace KelvoGame::Bubble {
namespace {

using engine::Vector2;
using engine::Vector3;

// The spring of a shown cell, stepped by the turn loop every physics step.
class AnchorTest : public BoardTest {
public:
    void SetUp() override {
        BoardTest::SetUp();
        // Must be a shown bubble, since the cells of hidden ones are not stepped.
        bubble = SpawnShown({5, 3});
        cell = bubble->m_gridSpaceUI();
        anchor = cell->m_bubbleAnchor();
    }

    float Offset() const { return Vector3::Distance(cell->transform()->position(), CellWorld({5, 3})); }

    BubbleEntity* bubble = nullptr;
    GridSpaceContainer* cell = nullptr;
    BubbleAnchor* anchor = nullptr;
};

TEST_F(AnchorTest, APushedCellSwingsBackAndSleepsHalfASecondAfterComingToRest) {
    cell->transform()->SetPosition(CellWorld({5, 3}) + Vector3{0.4f, 0.0f, 0.0f});
    anchor->SetVelocity(Vector2::zero());

    int lastMoving = 0;
    int frame = 0;
    // The limit of 600 frames, ten seconds, turns a spring that does not settle into a failed
    // assertion instead of an endless loop.
    while (!anchor->m_isSleep() && frame < 600) {
        StepFrames(1);
        ++frame;
        // Remembers the last frame at 0.01 or faster. The wait for sleep counts from there, so a
        // swing that picks up speed again moves the start of the wait: 0.5 s * 60 = 30 frames.
        if (anchor->m_velocity().magnitude() >= 0.01f) lastMoving = frame;
    }
    ASSERT_TRUE(anchor->m_isSleep());
    EXPECT_NEAR(frame - lastMoving, 30, 1) << "0.5 s at 1/60 s a step";
    EXPECT_LT(Offset(), 0.01f);

    const Vector3 resting = cell->transform()->position();
    StepFrames(10);
    EXPECT_EQ(cell->transform()->position(), resting) << "asleep, it does not step";
}

TEST_F(AnchorTest, WithoutForceLimitTheSpringExertsNothingAndOnlyDampingSlowsThePush) {
    anchor->maxForce = 0.0f;
    anchor->SetVelocity({1.0f, 0.0f});
    const float start = cell->transform()->position().x;

    StepFrames(10);

    const float dt = 1.0f / 60.0f;
    // Ten steps of damping alone: (1 / 1.001667)^10 is about 0.983 of the starting speed.
    EXPECT_NEAR(anchor->m_velocity().x, std::pow(1.0f / (1.0f + dt * 0.1f), 10.0f), 1e-4f);
    // Ten steps at just under 1 unit a second cover about 0.165 units, a little over the 0.15
    // asked for.
    EXPECT_GT(cell->transform()->position().x, start + 0.15f) << "it drifts on, pulled back by nothing";
}

TEST_F(AnchorTest, AForceWakesASleepingSpringAndActsForOneStep) {
    // An undisturbed cell needs about 30 frames to fall asleep, so 40 are enough.
    StepFrames(40);
    ASSERT_TRUE(anchor->m_isSleep());

    anchor->SetForce({6.0f, 0.0f});
    EXPECT_FALSE(anchor->m_isSleep());
    StepFrames(1);

    const float dt = 1.0f / 60.0f;
    // The force adds 6 / 60 = 0.1 to the speed, and damping in the same step leaves about 0.0998.
    EXPECT_NEAR(anchor->m_velocity().x, 6.0f * dt / (1.0f + dt * 0.1f), 1e-3f);
    EXPECT_EQ(anchor->m_force(), Vector2::zero()) << "gathered for the next step only";
    const float pushed = anchor->m_velocity().x;
    StepFrames(1);
    EXPECT_LT(anchor->m_velocity().x, pushed) << "the spring takes over";
}

TEST_F(AnchorTest, OnlyShownCellsAreStepped) {
    BubbleEntity* hidden = Spawn({1, 3});
    GridSpaceContainer* hiddenCell = hidden->m_gridSpaceUI();
    const Vector3 away = CellWorld({1, 3}) + Vector3{0.3f, 0.0f, 0.0f};
    hiddenCell->transform()->SetPosition(away);
    // The hidden cell is both moved away and given a speed, so a single step would shift it. The
    // exact comparison below would notice.
    hiddenCell->m_bubbleAnchor()->SetVelocity({0.5f, 0.0f});
    cell->transform()->SetPosition(CellWorld({5, 3}) + Vector3{0.3f, 0.0f, 0.0f});
    anchor->SetVelocity(Vector2::zero());

    StepFrames(60);

    EXPECT_EQ(hiddenCell->transform()->position(), away);
    EXPECT_LT(Offset(), 0.01f);
}

TEST_F(AnchorTest, GraphicsStayUprightWhileTheBoardTurns) {
    // Only the parent of the cells is turned. The graphic must be turned back against it, while
    // the cell keeps the 30 degrees.
    rig->env->m_rotationObjectTr()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    StepFrames(1);
    EXPECT_EQ(bubble->m_bubbleGraphic->transform()->rotation(), engine::Quaternion::identity());
    EXPECT_EQ(cell->transform()->rotation(), engine::Quaternion::Euler({0.0f, 0.0f, 30.0f}))
        << "the cell turns";

    // Found upright in a still frame, it is turned back again when the board turns on.
    StepFrames(1);
    rig->env->m_rotationObjectTr()->SetLocalEulerAngles({0.0f, 0.0f, 75.0f});
    StepFrames(1);
    EXPECT_EQ(bubble->m_bubbleGraphic->transform()->rotation(), engine::Quaternion::identity());
}

}  // namespace
}  // namespace KelvoGame::Bubble
