#include <gtest/gtest.h>

#include <unordered_set>

#include "core/GameUtil.h"

namespace KelvoGame {
namespace {

using Bubble::HexPoint;
using Bubble::Vector2Int;

constexpr int kLowestRow = -30;
constexpr int kHighestRow = 60;

int CellsInRow(int row) {
    return GameUtil::IsLongRow(row) ? 11 : 10;
}

TEST(GameUtil, EvenRowsAreLongRowsNegativeOnesToo) {
    struct Case {
        int row;
        bool isLong;
    };
    const Case cases[] = {{0, true},  {-2, true},  {60, true},  {-30, true},
                          {1, false}, {-1, false}, {-29, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GameUtil::IsLongRow(c.row), c.isLong) << c.row;
}

struct ConversionCase {
    HexPoint hex;
    Vector2Int offset;
};

TEST(GameUtil, ConvertsBetweenHexAndOffsetPoints) {
    const ConversionCase cases[] = {
        {{0, 0}, {0, 0}},  {{3, -1}, {2, -1}}, {{0, -2}, {-1, -2}}, {{0, 1}, {0, 1}},
        {{-1, 2}, {0, 2}}, {{-1, 3}, {0, 3}},  {{10, -3}, {8, -3}}, {{-25, 50}, {0, 50}},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hex);
        EXPECT_EQ(GameUtil::HexPointToOffsetPoint(c.hex), c.offset);
        EXPECT_EQ(GameUtil::OffsetPointToHexPoint(c.offset), c.hex);
    }
}

// Every overload agrees, every cell of the board comes back to itself, and no two cells share a point.
TEST(GameUtil, EveryCellOfTheBoardMakesTheRoundTrip) {
    std::unordered_set<HexPoint> seen;
    for (int row = kLowestRow; row <= kHighestRow; ++row) {
        for (int column = 0; column < CellsInRow(row); ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            HexPoint hex = GameUtil::OffsetPointToHexPoint(Vector2Int(column, row));
            EXPECT_EQ(GameUtil::OffsetPointToHexPoint(column, row), hex);
            int x = 0, y = 0;
            GameUtil::OffsetPointToHexPoint(column, row, x, y);
            EXPECT_EQ(HexPoint(x, y), hex);

            EXPECT_EQ(GameUtil::HexPointToOffsetPoint(hex), Vector2Int(column, row));
            int backColumn = 0, backRow = 0;
            GameUtil::HexPointToOffsetPoint(hex.x, hex.y, backColumn, backRow);
            EXPECT_EQ(Vector2Int(backColumn, backRow), Vector2Int(column, row));
            EXPECT_TRUE(seen.insert(hex).second);
        }
    }
}

// Short rows sit half a cell right of long rows: above a long row's column c lie columns c-1 (north-west)
// and c (north-east); above a short row's column c lie columns c and c+1.
TEST(GameUtil, NeighboursKeepTheirColumnsAcrossRows) {
    for (int row = kLowestRow; row < kHighestRow; ++row) {
        for (int column = 0; column < CellsInRow(row); ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            HexPoint hex = GameUtil::OffsetPointToHexPoint(column, row);
            int shift = GameUtil::IsLongRow(row) ? 0 : 1;
            EXPECT_EQ(GameUtil::HexPointToOffsetPoint(hex + HexPoint::East), Vector2Int(column + 1, row));
            EXPECT_EQ(GameUtil::HexPointToOffsetPoint(hex + HexPoint::NorthEast),
                      Vector2Int(column + shift, row + 1));
            EXPECT_EQ(GameUtil::HexPointToOffsetPoint(hex + HexPoint::NorthWest),
                      Vector2Int(column + shift - 1, row + 1));
            EXPECT_EQ(GameUtil::HexPointToOffsetPoint(hex + HexPoint::SouthEast),
                      Vector2Int(column + shift, row - 1));
        }
    }
}

TEST(GameUtil, ConvertingNoCellStaysDefined) {
    Vector2Int offset = GameUtil::HexPointToOffsetPoint(HexPoint::INVALID);
    EXPECT_EQ(GameUtil::OffsetPointToHexPoint(offset), HexPoint::INVALID);
}

}  // namespace
}  // namespace KelvoGame
