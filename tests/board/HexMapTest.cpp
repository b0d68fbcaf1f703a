/*
 * Checks the mapping between hex cells and world positions in both directions. A HexMap takes a
 * cell width and height, derives the row step from the height, and adds a horizontal shift. The
 * fixed cases pin exact centres, and the parameterized ones sweep a whole board under two sets of
 * metrics. A map without a size sends cells to the origin and answers HexPoint::INVALID for
 * positions.
 */
#include <gtest/gtest.h>

#include "board/HexMap.h"
#include "core/GameUtil.h"

namespace KelvoGame::Bubble {
namespace {

TEST(HexMap, StartsUnmeasuredAndDerivesTheRowStep) {
    HexMap empty;
    EXPECT_EQ(empty.GetCellDimensions(), engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(empty.hexHeight(), 0.0f);
    EXPECT_EQ(empty.GridToWorld(HexPoint(4, 2)), engine::Vector3(0.0f, 0.0f, 0.0f));

    HexMap map(engine::Vector2(0.8f, 1.2f));
    EXPECT_EQ(map.GetCellDimensions(), engine::Vector2(0.8f, 1.2f));
    // Rows overlap, so the step is three quarters of the cell height: 1.2 gives 0.9, and 4.0 below
    // gives 3.0.
    EXPECT_FLOAT_EQ(map.hexHeight(), 0.9f);
    map.UpdateDimension(engine::Vector2(2.0f, 4.0f));
    EXPECT_FLOAT_EQ(map.hexHeight(), 3.0f);
}

TEST(HexMap, PlacesCellCentresAndFindsThemAgain) {
    HexMap map(engine::Vector2(1.0f, 1.15f));
    map.TranslateX(-5.0f);
    struct Case {
        HexPoint cell;
        engine::Vector3 centre;
    };
    // Each row up moves a cell half a width right. For {3, -2} that makes x = -5 + 3 - 1 = -3 and
    // y = -2 * 0.8625 = -1.725.
    const Case cases[] = {{{0, 0}, {-5.0f, 0.0f}}, {{0, 1}, {-4.5f, 0.8625f}}, {{3, -2}, {-3.0f, -1.725f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell);
        engine::Vector3 centre = map.GridToWorld(c.cell);
        EXPECT_FLOAT_EQ(centre.x, c.centre.x);
        EXPECT_FLOAT_EQ(centre.y, c.centre.y);
        EXPECT_FLOAT_EQ(centre.z, 0.0f);
        EXPECT_EQ(map[c.cell], centre);
        EXPECT_EQ(map.RawWorldToGrid(centre), c.cell);
        EXPECT_EQ(map[engine::Vector2(centre)], c.cell);
    }
}

// The cell metrics of a play area 11 cells wide, as the board root sets them, and the plain example above.
struct Metrics {
    const char* name;
    float width;
    float height;
    float translateX;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Metrics.
void PrintTo(const Metrics& c, std::ostream* os) {
    *os << c.name;
}

class HexMapBoard : public testing::TestWithParam<Metrics> {
protected:
    HexMap Map() const {
        HexMap map(engine::Vector2(GetParam().width, GetParam().height));
        map.TranslateX(GetParam().translateX);
        return map;
    }
};

// Every cell of the board, rows -30 to 60: its centre, and points well inside it, give the cell back.
TEST_P(HexMapBoard, EveryCellContainsItsCentreAndItsMiddle) {
    HexMap map = Map();
    float w = GetParam().width;
    float h = GetParam().height;
    // The cell is w wide and h high with its points at top and bottom. These offsets stay clear of
    // its edges, so float rounding cannot tip one into a neighbour.
    const engine::Vector2 insideOffsets[] = {{0.0f, 0.0f},          {0.3f * w, 0.0f},  {-0.3f * w, 0.0f},
                                             {0.0f, 0.3f * h},      {0.0f, -0.3f * h}, {0.2f * w, 0.2f * h},
                                             {-0.2f * w, -0.2f * h}};
    for (int row = -30; row <= 60; ++row) {
        for (int column = 0; column < (GameUtil::IsLongRow(row) ? 11 : 10); ++column) {
            HexPoint cell = GameUtil::OffsetPointToHexPoint(column, row);
            engine::Vector2 centre = map.GridToWorld(cell);
            for (engine::Vector2 offset : insideOffsets) {
                ASSERT_EQ(map.RawWorldToGrid(centre + offset), cell)
                    << GetParam().name << ": column " << column << ", row " << row << ", offset " << offset;
            }
        }
    }
}

TEST_P(HexMapBoard, LongRowsStartHalfACellLeftOfShortRows) {
    HexMap map = Map();
    // Starting at -30 and stepping by 2 keeps row even, below zero too, so row is a long row and
    // row + 1 a short one.
    for (int row = -30; row < 60; row += 2) {
        float longStart = map.GridToWorld(GameUtil::OffsetPointToHexPoint(0, row)).x;
        float shortStart = map.GridToWorld(GameUtil::OffsetPointToHexPoint(0, row + 1)).x;
        EXPECT_NEAR(shortStart - longStart, 0.5f * GetParam().width, 1e-4f) << row;
        EXPECT_NEAR(longStart, GetParam().translateX, 1e-4f) << row;
    }
}

// Eleven cells share a width of 7.2. The shift below comes to -5 cell widths, which centres the
// long rows on x = 0.
constexpr float kPlayWidth = 7.2f / 11.0f;
INSTANTIATE_TEST_SUITE_P(Cases, HexMapBoard,
                         testing::Values(Metrics{"unit cells", 1.0f, 1.15f, -5.0f},
                                         Metrics{"play area", kPlayWidth, 1.15f * kPlayWidth,
                                                 0.5f * kPlayWidth - 5.5f * kPlayWidth}));

TEST(HexMap, AnUnmeasuredMapHasNoCellForAnyPosition) {
    HexMap map;
    // Dividing by a zero cell size would give infinity here and NaN for the origin below, so both
    // inputs are tried.
    EXPECT_EQ(map.RawWorldToGrid(engine::Vector2(1.0f, 2.0f)), HexPoint::INVALID);
    EXPECT_EQ(map.RawWorldToGrid(engine::Vector2(0.0f, 0.0f)), HexPoint::INVALID);
    HexMap measured(engine::Vector2(1.0f, 1.15f));
    // With cells one unit wide this column is far beyond the range of int, so it has to be refused
    // rather than converted.
    EXPECT_EQ(measured.RawWorldToGrid(engine::Vector2(3.0e10f, 0.0f)), HexPoint::INVALID);
}

}  // namespace
}  // namespace KelvoGame::Bubble
