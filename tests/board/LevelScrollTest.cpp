/*
 * Tests how the board scrolls: the welcome at game start, and the catch-up that brings the lowest
 * row back to its limit. The fixture builds a play area with rows one unit apart, so row counts
 * and world heights can be compared directly. Tests place a column of bubbles, start a scroll,
 * step frames until it ends and read the heights of the roof and the lowest row. The play area
 * must be measured before any limit is used.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace KelvoGame::Bubble {
namespace {

// A play area from y = -10 to 10 whose cells make rows exactly one unit apart.
class BoardScroll : public BoardFixture {
protected:
    // Eleven columns, each 1 / 0.8625 or about 1.16 wide. Rows lie 0.8625 of a cell width apart,
    // which comes to 1.
    static constexpr float kWidth = 11.0f / 0.8625f;

    void SetUp() override {
        board.emplace(engine::Rect{-kWidth / 2.0f, -10.0f, kWidth, 20.0f});
        StepFrames(1);
        board->MeasurePlayArea();
        CurrentEventManager::Publish(Play::Event::OnGameStartEvent{});
        board->scroll->GameInMoveSpeed = 20.0f;
    }

    // A column from the roof row 0 down `height` rows.
    void Column(int height) {
        board->level->m_roofPoint = {0, 0};
        // The roof row counts too, so height 3 places four bubbles and the lowest is 3 units below
        // the roof.
        for (int row = 0; row >= -height; --row)
            board->Place(0, row, BubbleType::RegularBubble, BubbleColor::Red);
    }

    float Roof() const { return board->level->CubicToWorldPosition(board->level->m_roofPoint).y; }
    float Bottom() const { return board->level->BottomBubbleHeightWorld(); }

public:
    // Public because WelcomeScroll takes its address through BoardScroll, which a protected member
    // would not allow.
    void OnScrollComplete() { ++completions; }

protected:
    int completions = 0;
};

TEST_F(BoardScroll, LimitsFollowThePlayArea) {
    EXPECT_FLOAT_EQ(board->scroll->m_bottomLimitedHeight(), -2.5f);
    EXPECT_FLOAT_EQ(board->scroll->m_roofLimitedHeight(), 9.5f);
    board->scroll->m_gameModeType = GameModeType::WHEEL;
    // A change of mode moves the limits only once the play area is measured again.
    board->MeasurePlayArea();
    EXPECT_FLOAT_EQ(board->scroll->m_bottomLimitedHeight(), -6.5f);
}

struct WelcomeCase {
    int height;
    float roof;
    float bottom;
};

class WelcomeScroll : public BoardScroll, public testing::WithParamInterface<WelcomeCase> {};

TEST_P(WelcomeScroll, EndsAtTheTarget) {
    Column(GetParam().height);
    board->scroll->m_onScrollCompleteEvent.Subscribe(static_cast<BoardScroll*>(this),
                                                     &BoardScroll::OnScrollComplete);
    board->scroll->ScrollLevelOnGameStart(1.0f);
    EXPECT_EQ(board->scroll->m_state(), LevelScroll::State::Welcome);
    EXPECT_FLOAT_EQ(Roof(), 9.5f) << "the board starts with its roof at the limit";
    // With height 3 the lowest row is at 6.5, already above the limit, so the board stays. With
    // height 20 it starts at 9.5 - 20 = -10.5 and rises by 8 to -2.5, taking the roof to 17.5.
    ASSERT_TRUE(StepUntil([&] { return !board->scroll->m_isScrolling(); }));
    EXPECT_EQ(board->scroll->m_state(), LevelScroll::State::Normal);
    EXPECT_NEAR(Roof(), GetParam().roof, 1e-3f);
    EXPECT_NEAR(Bottom(), GetParam().bottom, 1e-3f);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Boards, WelcomeScroll,
                         testing::Values(WelcomeCase{3, 9.5f, 6.5f},  // short: hangs from the roof limit
                                         WelcomeCase{20, 17.5f,
                                                     -2.5f}));  // tall: lowest row at the bottom limit

TEST_F(BoardScroll, AStillBoardEndsItsWelcomeOnlyAfterTheDelay) {
    Column(3);
    board->scroll->SetLevelRoofHeight(9.5f);
    board->scroll->ScrollLevelOnGameStart(1.0f);
    // 30 frames of 1/60 s are half of the one-second delay. The 40 more allowed below reach past
    // its end.
    StepFrames(30);
    EXPECT_TRUE(board->scroll->m_isScrolling());
    EXPECT_TRUE(StepUntil([&] { return !board->scroll->m_isScrolling(); }, 40));
}

TEST_F(BoardScroll, ASecondWelcomeIsRefused) {
    Column(3);
    board->scroll->ScrollLevelOnGameStart(0.0f);
    board->scroll->ScrollLevelOnGameStart(0.0f);
    EXPECT_TRUE(logs().Contains("ScrollLevelOnGameStart invalid state"));
}

TEST_F(BoardScroll, AWelcomeWithoutABoardToMoveEndsAtOnce) {
    Column(3);
    // The object is cleared before the start event is published again, so the event finds no board
    // to move.
    board->env->_translateObject = nullptr;
    CurrentEventManager::Publish(Play::Event::OnGameStartEvent{});
    board->scroll->ScrollLevelOnGameStart(1.0f);
    EXPECT_FALSE(board->scroll->m_isScrolling());
    EXPECT_EQ(board->scroll->m_state(), LevelScroll::State::Normal);
    EXPECT_TRUE(logs().Contains("ScrollLevelOnGameStart no translate object"));
}

TEST_F(BoardScroll, AnEmptyBoardHasNoTarget) {
    EXPECT_FALSE(board->scroll->GetBottomTargetHeight().has_value());
    EXPECT_EQ(board->scroll->GetCurBottomDelta(), 0.0f);
}

TEST_F(BoardScroll, CatchUpEasesIntoItsTarget) {
    Column(20);
    // The welcome brings the lowest row to -2.5 first, so each distance below is measured from
    // rest at the target.
    board->scroll->ScrollLevelOnGameStart(0.0f);
    ASSERT_TRUE(StepUntil([&] { return !board->scroll->m_isScrolling(); }));
    const float dt = 1.0f / 60.0f;
    const struct {
        float distance;
        float step;  // moveSpeed 1
    } cases[] = {{8.0f, 11.0f * dt}, {0.01f, 0.01f}};
    for (const auto& c : cases) {
        // Lowers the board by the distance, which the scroll then has to make up.
        board->scroll->TranslateY(-c.distance);
        board->scroll->StartScroll();
        const float before = Bottom();
        StepFrames(1);
        // Far away, one frame moves 11 / 60, about 0.18. Near the target the step is cut to the
        // 0.01 that is left, so the board does not overshoot.
        EXPECT_NEAR(Bottom() - before, std::min(c.step, c.distance), 1e-3f) << c.distance;
        ASSERT_TRUE(StepUntil([&] { return !board->scroll->m_isScrolling(); }));
        EXPECT_NEAR(Bottom(), -2.5f, 1e-3f);
    }
    board->scroll->TranslateY(-0.0005f);  // closer than the arrival distance: ends without moving
    board->scroll->StartScroll();
    const float before = Bottom();
    StepFrames(1);
    EXPECT_FALSE(board->scroll->m_isScrolling());
    // Compared exactly, since even a tiny move would be wrong here.
    EXPECT_EQ(Bottom(), before);
}

}  // namespace
}  // namespace KelvoGame::Bubble
