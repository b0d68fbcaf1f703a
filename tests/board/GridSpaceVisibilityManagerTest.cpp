#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace KelvoGame::Bubble {
namespace {

using Range = std::pair<int, int>;  // (top visible row, bottom row)
constexpr int kNoRange = GridSpaceVisibilityManager::NO_RANGE;

// A column of bubbles from row 0 down to row -30, cells one unit wide (rows 0.8625 apart), with the
// range changes recorded.
class RowVisibility : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board->visibility->m_onVisibleRangeChangedEvent.Subscribe(this, &RowVisibility::OnRangeChanged);
        for (int row = 0; row >= -30; --row)
            board->Place(0, row, BubbleType::RegularBubble, BubbleColor::Red);
    }

    // A band from world y `bottom` to `top`, without the padding above it.
    void Band(float bottom, float top) {
        board->visibility->m_paddingVisibilityBubbles = 0.0f;
        board->visibility->m_visibleRect = engine::Rect::MinMaxRect(-5.5f, bottom, 5.5f, top);
        StepFrames(1);
    }

    bool Shown(int row) const { return board->At(0, row)->m_gridSpaceUI()->m_isVisible(); }
    int RowAt(float worldY) const { return board->level->WorldPositionToCubic({0.0f, worldY, 0.0f}).y; }

public:
    void OnRangeChanged(int top, int bottom) { changes.emplace_back(top, bottom); }

protected:
    std::vector<Range> changes;
};

TEST_F(RowVisibility, ShowsTheBandClippedToTheBoard) {
    Band(-5.0f, 20.0f);  // the top lies above the board's highest row
    const int bottom = RowAt(-5.0f);
    EXPECT_EQ(board->visibility->m_topVisibleSpawnRowHeight(), 0);
    EXPECT_EQ(board->visibility->m_bottomSpawnRowHeight(), bottom);
    EXPECT_EQ(board->visibility->m_curTopVisibleHeight(), RowAt(20.0f));
    for (int row = 0; row >= -30; --row)
        EXPECT_EQ(Shown(row), row >= bottom) << row;
    EXPECT_EQ(board->visibility->m_visibleGridSpaceUIList().Count(), 1 - bottom);
    EXPECT_EQ(changes, (std::vector<Range>{{0, bottom}}));
}

TEST_F(RowVisibility, RaisesTheEventOnlyWhenTheRangeChanges) {
    Band(-5.0f, 2.0f);
    StepFrames(3);
    EXPECT_EQ(changes.size(), 1u);

    Band(-40.0f, -35.0f);  // wholly below the board: everything hides
    for (int row = 0; row >= -30; --row)
        EXPECT_FALSE(Shown(row)) << row;
    EXPECT_EQ(board->visibility->m_topSpawnRowHeight(), kNoRange);
    EXPECT_EQ(board->visibility->m_bottomSpawnRowHeight(), kNoRange);
    StepFrames(3);  // staying off the board is no change
    EXPECT_EQ(changes, (std::vector<Range>{{0, RowAt(-5.0f)}, {kNoRange, kNoRange}}));
}

TEST_F(RowVisibility, ScrollingOneRowShowsTheNewRowAndHidesTheOldOne) {
    Band(-5.0f, -1.0f);
    const int top = board->visibility->m_topVisibleSpawnRowHeight();
    const int bottom = board->visibility->m_bottomSpawnRowHeight();
    board->scroll->TranslateY(board->level->m_cellRowHeight());  // the board rises a row
    StepFrames(1);
    EXPECT_EQ(board->visibility->m_topVisibleSpawnRowHeight(), top - 1);
    EXPECT_EQ(board->visibility->m_bottomSpawnRowHeight(), bottom - 1);
    EXPECT_FALSE(Shown(top));
    EXPECT_TRUE(Shown(bottom - 1));
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(RowVisibility, ShowsAPatternBubbleFromAnyOfItsRows) {
    BubbleEntity& seven = board->PlaceSeven(5, -4);  // rows -3 to -5, its head on row -4
    Band(-3.0f * 0.8625f, 0.0f);
    EXPECT_EQ(board->visibility->m_bottomSpawnRowHeight(), -3);
    EXPECT_TRUE(seven.m_gridSpaceUI()->m_isVisible());
}

TEST_F(RowVisibility, WheelModeShowsEveryRow) {
    board->visibility->m_gameModeType = GameModeType::WHEEL;
    Band(-5.0f, -1.0f);
    for (int row = 0; row >= -30; --row)
        EXPECT_TRUE(Shown(row)) << row;
    EXPECT_TRUE(board->visibility->IsPointVisible({0, 100}));
}

}  // namespace
}  // namespace KelvoGame::Bubble
