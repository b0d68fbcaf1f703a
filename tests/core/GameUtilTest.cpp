/*
 * Covers the static helpers of the game: conversion between hex and offset cells, the day or night
 * choice by level number, asset paths, sprite sizes, layers, local depth, screen rectangles and
 * the search for the root canvas. The grid tests try chosen points first and then sweep a whole
 * board, using the forward and backward conversions to check each other. Tests that need game
 * objects run in a world fixture, and their pixel values follow from a screen of 720 x 1280.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unordered_set>

#include "core/GameUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/storage/AssetFolder.h"
#include "engine/testing/WorldTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace KelvoGame {
namespace {

using Bubble::HexPoint;
using Bubble::Vector2Int;

// Both bounds are included in the round-trip sweep. Negative rows belong to it because integer
// division and remainder behave differently below zero.
constexpr int kLowestRow = -30;
constexpr int kHighestRow = 60;

// Long rows have columns 0 to 10, short rows 0 to 9.
int CellsInRow(int row) {
    return GameUtil::IsLongRow(row) ? 11 : 10;
}

// In C++ -1 % 2 is -1, so a parity check written as row % 2 == 1 would miss negative odd rows; -1
// and -29 guard against that.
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

// The pairs fit column = x + floor(row / 2), with the row unchanged. For {10, -3} the floor of
// -1.5 is -2, which gives column 8; plain integer division would round toward zero and give 9.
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
    // Collects the hex point of each cell; insert reports false for a point already present. The
    // sweep covers 46 long and 45 short rows, 956 cells in all.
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
    // Stops one row short of the highest, so the row above is still part of the board. Columns may
    // leave it, though: east of column 10 in a long row is 11, and north-west of column 0 is -1,
    // and the conversion must still hold there.
    for (int row = kLowestRow; row < kHighestRow; ++row) {
        for (int column = 0; column < CellsInRow(row); ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            HexPoint hex = GameUtil::OffsetPointToHexPoint(column, row);
            // In long row 0, column 3 has shift 0, so north-east is column 3 and north-west column
            // 2. In short row 1 the shift is 1, giving columns 4 and 3. South-east uses the same
            // column as north-east, because the rows above and below have the same length.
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

// The marker for no cell must come back unchanged, so the arithmetic has to be reversible at its
// coordinates too. Signed overflow on the way would be undefined behaviour.
TEST(GameUtil, ConvertingNoCellStaysDefined) {
    Vector2Int offset = GameUtil::HexPointToOffsetPoint(HexPoint::INVALID);
    EXPECT_EQ(GameUtil::OffsetPointToHexPoint(offset), HexPoint::INVALID);
}

TEST(GameUtil, LevelsEndingIn0459AreNightLevels) {
    struct Case {
        int level;
        int night;
    };
    // Negative levels follow the C++ remainder: -4 % 10 is -4 and -9 % 10 is -9, so neither counts
    // as night, while -10 % 10 is 0 and does.
    const Case cases[] = {{10, 1}, {14, 1}, {11, 0}, {19, 1}, {-4, 0}, {-10, 1}, {0, 1},
                          {5, 1},  {7, 0},  {23, 0}, {2, 0},  {98, 0}, {99, 1},  {-9, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GameUtil::IsNightByLevelName(c.level), c.night) << c.level;
}

TEST(GameUtil, StreamAssetPathsLieInTheReadOnlyAssetFolder) {
    const std::filesystem::path path = GameUtil::GetStreamAssetFullPath("MainMenu", "menu_scene.jpg");
    EXPECT_EQ(path.filename(), "menu_scene.jpg");
    EXPECT_EQ(path.parent_path().filename(), "MainMenu");
    // The shipped half or the generated half, whichever holds the picture.
    const std::filesystem::path root = path.parent_path().parent_path();
    EXPECT_TRUE(root == engine::AssetFolder::StreamingAssetsPath() ||
                root == engine::AssetFolder::ExtraStreamingAssetsPath())
        << root;
}

TEST(GameUtil, SpriteSizeIsItsRectInWorldUnits) {
    auto texture = std::make_shared<engine::Texture>(256, 128);
    struct Case {
        engine::Rect rect;
        float pixelsPerUnit;
        engine::Vector2 size;
    };
    // Size is the rect divided by pixels per unit: 64 / 50 = 1.28 and 100 / 50 = 2 in the last
    // row. The texture's own 256 x 128 must not enter into it.
    const Case cases[] = {
        {{0.0f, 0.0f, 256.0f, 128.0f}, 100.0f, {2.56f, 1.28f}},
        {{0.0f, 0.0f, 256.0f, 128.0f}, 128.0f, {2.0f, 1.0f}},
        {{32.0f, 0.0f, 64.0f, 100.0f}, 50.0f, {1.28f, 2.0f}},  // a part of the texture
    };
    for (const Case& c : cases) {
        auto sprite = engine::Sprite::Create(texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit);
        const engine::Vector2 size = GameUtil::GetSpriteOriginalSize(*sprite);
        EXPECT_FLOAT_EQ(size.x, c.size.x);
        EXPECT_FLOAT_EQ(size.y, c.size.y);
    }
}

class GameUtilInWorld : public engine::testing::WorldTest {};

TEST_F(GameUtilInWorld, SetObjectLayerReachesTheWholeTreeWhateverTheFlag) {
    // A fresh tree is built for each flag, so layers set in the first pass cannot satisfy the
    // second. The grandchild is inactive to show that inactive objects are reached too.
    for (bool recursive : {true, false}) {
        engine::GameObject* root = engine::GameObject::Create("Actor");
        engine::GameObject* child = engine::GameObject::Create("Body", root->transform());
        engine::GameObject* grandChild = engine::GameObject::Create("Wing", child->transform());
        grandChild->SetActive(false);
        GameUtil::SetObjectLayer(root, 5, recursive);
        for (engine::GameObject* o : {root, child, grandChild})
            EXPECT_EQ(o->layer(), 5) << o->name();
    }
}

TEST_F(GameUtilInWorld, SetLocalZKeepsXAndY) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The parent is moved so that local and world values differ. Writing -4 as a world z would
    // leave a local z of -7 under a parent at z 3.
    parent->transform()->SetPosition({10.0f, 0.0f, 3.0f});
    engine::Transform* t = engine::GameObject::Create("Dim", parent->transform())->transform();
    t->SetLocalPosition({1.5f, -2.0f, 7.0f});
    GameUtil::SetLocalZ(t, -4.0f);
    EXPECT_EQ(t->localPosition(), engine::Vector3(1.5f, -2.0f, -4.0f));
}

TEST_F(GameUtilInWorld, ScreenRectOfAWorldRectangle) {
    // 10 world units high on a 1280-pixel screen: 128 pixels a unit, the origin at the screen's centre.
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // The rect's corner lies 1 unit left of and 0.5 below the centre, so it lands at 360 - 128 =
    // 232 and 640 - 64 = 576.
    const engine::Rect onScreen = GameUtil::GetScreenRect(engine::Rect{-1.0f, -0.5f, 2.0f, 1.0f}, camera);
    EXPECT_FLOAT_EQ(onScreen.x, 360.0f - 128.0f);
    EXPECT_FLOAT_EQ(onScreen.y, 640.0f - 64.0f);
    EXPECT_FLOAT_EQ(onScreen.width, 256.0f);
    EXPECT_FLOAT_EQ(onScreen.height, 128.0f);

    // Without a camera the rectangle is taken as screen pixels already and comes back unchanged.
    const engine::Rect overlay = GameUtil::GetScreenRect(engine::Rect{10.0f, 20.0f, 30.0f, 40.0f}, nullptr);
    EXPECT_EQ(overlay, (engine::Rect{10.0f, 20.0f, 30.0f, 40.0f}));
}

// The cast is valid because the object is created with a RectTransform as its transform. Without a
// parent the element stands at the top of the hierarchy.
engine::RectTransform* UiObject(const std::string& name, engine::Transform* parent = nullptr) {
    return static_cast<engine::RectTransform*>(
        engine::GameObject::Create<engine::RectTransform>(name, parent)->transform());
}

TEST_F(GameUtilInWorld, RootCanvasIsFoundOnlyThroughUiParents) {
    engine::RectTransform* screen = UiObject("Screen");
    auto* root = screen->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* popup = UiObject("Popup", screen);
    popup->gameObject()->AddComponent<engine::Canvas>();  // nested: not a root
    engine::RectTransform* button = UiObject("Button", UiObject("Row", popup));
    // An ordinary transform between two UI elements. The label below it does have a root canvas
    // further up, but the search ends at this object and must give null.
    engine::Transform* plain = engine::GameObject::Create("Plain", screen)->transform();
    engine::RectTransform* cutOff = UiObject("Label", plain);

    struct Case {
        const char* element;
        const engine::RectTransform* rect;
        const engine::Canvas* expected;
    };
    const Case cases[] = {
        {"deep under a nested canvas", button, root},
        {"the nested canvas itself", popup, root},
        {"the root canvas itself", screen, root},
        {"below an object that is no UI element", cutOff, nullptr},
        {"no canvas above", UiObject("Loose"), nullptr},
        {"none", nullptr, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtil::GetRootCanvas(c.rect), c.expected) << c.element;
}

TEST_F(GameUtilInWorld, ScreenRectOfAUiElement) {
    // On an overlay canvas world units are screen pixels: the canvas spans the 720 x 1280 screen.
    engine::RectTransform* screen = UiObject("Screen");
    screen->gameObject()->AddComponent<engine::Canvas>();
    // The button's centre is at 360 - 100 = 260 and 640 + 50 = 690; half its size less gives the
    // corner (160, 640).
    engine::RectTransform* button = UiObject("Button", screen);
    button->SetSizeDelta({200.0f, 100.0f});
    button->SetAnchoredPosition({-100.0f, 50.0f});
    StepFrames(1);
    EXPECT_EQ(GameUtil::GetScreenRect(*button, nullptr), (engine::Rect{160.0f, 640.0f, 200.0f, 100.0f}));

    // A world-space element seen through a camera 10 units high: 128 pixels a unit.
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    engine::RectTransform* sign = UiObject("Sign");
    sign->SetSizeDelta({2.0f, 1.0f});
    // With the pivot at the lower left, the position is that corner itself: (1, -1) lands 128
    // pixels right of and 128 below the screen's centre.
    sign->SetPivot({0.0f, 0.0f});
    sign->SetPosition({1.0f, -1.0f, 0.0f});
    const engine::Rect onScreen = GameUtil::GetScreenRect(*sign, camera);
    EXPECT_FLOAT_EQ(onScreen.x, 360.0f + 128.0f);
    EXPECT_FLOAT_EQ(onScreen.y, 640.0f - 128.0f);
    EXPECT_FLOAT_EQ(onScreen.width, 256.0f);
    EXPECT_FLOAT_EQ(onScreen.height, 128.0f);
}

}  // namespace
}  // namespace KelvoGame
