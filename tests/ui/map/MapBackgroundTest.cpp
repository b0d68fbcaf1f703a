/*
 * Scrolls a map of eight tiles and checks which pictures are shown, held in memory and read again.
 * A test moves the view with ShowFrom, lets frames pass, then compares the sprites, the image
 * store and the log. Waits are counted in frames at 60 a second, so 62 frames lie just past the
 * second that a tile out of range keeps its picture. The expected lists follow from the tile size,
 * the margin and the view height together, so a change to one of them shifts the lists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "core/RangeTriggerClient.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/AssetFolder.h"
#include "ui/levelselect/DynamicMapBackground.h"
#include "ui/levelselect/MapTriggerManager.h"
#include "ui/map/MapRenderer.h"

namespace maptest {
namespace {

using KelvoGame::Bubble::LevelSelect::DynamicMapBackground;

constexpr int kTiles = 8;
constexpr float kTile = 5.12f;   // world units: 512 pixels
constexpr float kMargin = 1.0f;  // a tile stays in range this far past its own box

// A 5.12 x 40.96 map of eight tiles stacked from the bottom, each streamed by its range trigger.
class MapBackground : public MapFixture {
protected:
    void SetUp() override {
        engine::AssetFolder::SetRoot(dataFolder() / "assets");
        // The 8 pixel size plays no part in the ranges, which AddTile works out from kTile.
        for (int i = 0; i < kTiles; ++i)
            if (i != missingTile)
                WritePngHeader(dataFolder() / "assets/Resources/Map" / ("tile_" + std::to_string(i) + ".png"),
                               8);
        // Must come before AddTile, which reads the map's width and hangs the tiles on its
        // transform. It leaves the view at the map's bottom.
        MakeMap(512, kTile * kTiles);
        for (int i = 0; i < kTiles; ++i)
            tiles.push_back(rig.AddTile(i, kTile, kMargin, "Map/tile_" + std::to_string(i)));
        triggers = rig.AddTriggers();
        StepFrames(1);
        triggers->m_enableTrigger = true;
        StepFrames(1);
    }
    void TearDown() override {
        MapFixture::TearDown();
        engine::AssetFolder::SetRoot({});
    }

    // Puts the view's lower edge `y` above the map's bottom.
    void ShowFrom(float y) {
        // The setter counts in whole map heights, so 15 becomes 15 / 40.96 = 0.366. Above 40.96 -
        // 9.1 = 31.86 the scroller cuts the place at the top end.
        scroller->SetVerticalNormalizedPosition(y / map->m_mapHeight);
        StepFrames(1);
    }
    bool Shows(int tile) const {
        return tiles[static_cast<std::size_t>(tile)]->GetComponent<engine::SpriteRenderer>()->sprite() !=
               nullptr;
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < kTiles; ++i)
            if (Shows(i)) shown.push_back(i);
        return shown;
    }
    std::vector<int> InMemory() const {
        std::vector<int> held;
        for (int i = 0; i < kTiles; ++i)
            if (engine::ImageResources::InUse("Map/tile_" + std::to_string(i))) held.push_back(i);
        return held;
    }
    int Loads(int tile) {
        // Counts from the start of the log, so a load during SetUp is included.
        const std::string mark = "stands in for 'Map/tile_" + std::to_string(tile) + "'";
        int count = 0;
        for (const std::string& line : logs().Lines())
            if (line.find(mark) != std::string::npos) ++count;
        return count;
    }

    // -1 matches no tile, so SetUp writes all the pictures. A derived fixture has to set it before
    // it calls this SetUp.
    int missingTile = -1;
    std::vector<DynamicMapBackground*> tiles;
    KelvoGame::Bubble::LevelSelect::MapTriggerManager* triggers = nullptr;
};

using Tiles = std::vector<int>;

TEST_F(MapBackground, OnlyTheTilesInRangeAndTheirMarginStayInMemory) {
    // The view is 9.1 high: from the bottom it spans tiles 0 and 1.
    EXPECT_EQ(Shown(), (Tiles{0, 1}));
    EXPECT_EQ(InMemory(), (Tiles{0, 1}));

    ShowFrom(15.0f);  // 15 .. 24.1: tiles 2, 3, 4
    EXPECT_EQ(Shown(), (Tiles{0, 1, 2, 3, 4})) << "the tiles left behind wait a second";
    StepFrames(62);
    EXPECT_EQ(Shown(), (Tiles{2, 3, 4}));
    EXPECT_EQ(InMemory(), (Tiles{2, 3, 4}));

    // 16 .. 25.1: tile 2 ends at 15.36, but its margin reaches 16.36; tile 5 begins at 25.6.
    ShowFrom(16.0f);
    StepFrames(62);
    // The margin delays leaving but does not hasten coming: tile 5's grown box begins at 24.6,
    // inside the view, yet it is not loaded.
    EXPECT_EQ(InMemory(), (Tiles{2, 3, 4}));
    ShowFrom(17.0f);  // 17 .. 26.1: tile 2 goes, tile 5 comes
    StepFrames(62);
    EXPECT_EQ(InMemory(), (Tiles{3, 4, 5}));

    // Dragged all the way to the top by a finger: the top tiles come, the others go.
    ShowFrom(map->m_mapHeight);
    StepFrames(62);
    // The view is cut at 31.86, and tile 5's margin ends at 31.72, just short of it.
    EXPECT_EQ(InMemory(), (Tiles{6, 7}));
}

TEST_F(MapBackground, ATileBackWithinASecondKeepsItsPictureAndOneAwayLongerLoadsAgain) {
    ASSERT_TRUE(Shows(1));
    ShowFrom(20.0f);
    StepFrames(30);
    EXPECT_TRUE(tiles[1]->isReleasing());
    ShowFrom(0.0f);
    EXPECT_FALSE(tiles[1]->isReleasing());
    // Twice the waiting time, to show that coming back cancelled the release and did not merely
    // put it off.
    StepFrames(120);
    EXPECT_TRUE(Shows(1));
    EXPECT_EQ(Loads(1), 1) << "never read again";

    ShowFrom(20.0f);
    StepFrames(62);
    EXPECT_FALSE(Shows(1));
    ShowFrom(0.0f);
    EXPECT_TRUE(Shows(1)) << "loaded in the frame it came back";
    EXPECT_EQ(Loads(1), 2);
}

TEST_F(MapBackground, WithALoadDelayATilePassingThroughNeverLoads) {
    // Tiles 0 and 1 have loaded in SetUp already, so the delay matters for tiles that come into
    // range later.
    for (DynamicMapBackground* tile : tiles)
        tile->m_delayToLoad = 0.5f;
    ShowFrom(15.0f);
    EXPECT_FALSE(Shows(3));
    EXPECT_TRUE(tiles[3]->isLoading());
    StepFrames(10);
    ShowFrom(0.0f);  // gone again before the delay ends
    EXPECT_FALSE(tiles[3]->isLoading());
    StepFrames(60);
    EXPECT_FALSE(Shows(3));
    EXPECT_EQ(Loads(3), 0);

    ShowFrom(15.0f);
    // ShowFrom has stepped one frame itself, so 32 have passed, just over the 30 of the half
    // second.
    StepFrames(31);
    EXPECT_TRUE(Shows(3)) << "a tile that stays loads after the delay";
}

class MapBackgroundWithAHole : public MapBackground {
protected:
    void SetUp() override {
        // Has to precede the base SetUp, where the files are written.
        missingTile = 3;
        MapBackground::SetUp();
    }
};

TEST_F(MapBackgroundWithAHole, AMissingPictureIsLoggedAndTheMapStaysUsable) {
    ShowFrom(15.0f);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Map/tile_3"));
    // Tiles 0 and 1 are still in their second of waiting.
    EXPECT_EQ(Shown(), (Tiles{0, 1, 2, 4}));
    ShowFrom(30.0f);
    StepFrames(62);
    EXPECT_EQ(Shown(), (Tiles{5, 6, 7}));
}

}  // namespace
}  // namespace maptest
