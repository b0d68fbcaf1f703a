#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/AssetFolder.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/ui/map/MapRig.h"

namespace {

constexpr int kTiles = 8;
constexpr int kIcons = 40;
constexpr float kTile = 5.12f;  // world units: 512 pixels

// The world map of the level select: eight streamed tiles of 5.12 x 5.12, forty level icons with
// colliders along a winding road, the scroller under a camera fitted to the map's width, and the
// range triggers switched on.
struct WorldMap : maptest::MapRig {
    explicit WorldMap(engine::testing::HeadlessWorld& host) {
        const std::filesystem::path assets = host.dataFolder() / "assets";
        engine::AssetFolder::SetRoot(assets);
        Build(512, kTile * kTiles, 1.0f, 1.0f);
        for (int i = 0; i < kTiles; ++i) {
            const std::string path = "Map/tile_" + std::to_string(i);
            maptest::WritePngHeader(assets / "Resources" / (path + ".png"), 512);
            AddTile(i, kTile, 1.0f, path);
        }
        auto icon = engine::Sprite::Create(std::make_shared<engine::Texture>(96, 96));
        for (int i = 0; i < kIcons; ++i) {
            engine::GameObject* level =
                engine::GameObject::Create("Level " + std::to_string(i + 1), map->transform());
            const float y = 0.8f + static_cast<float>(i) * (map->m_mapHeight - 1.6f) / (kIcons - 1);
            level->transform()->SetLocalPosition({1.5f * std::sin(y / 3.1f), y, 0.0f});
            level->AddComponent<engine::SpriteRenderer>()->SetSprite(icon);
            level->AddComponent<engine::CircleCollider2D>()->SetRadius(0.45f);
        }
        AddTriggers();
        host.StepFrames(1);
        scroller->SetVerticalNormalizedPosition(0.0f);
        triggers->m_enableTrigger = true;
        host.StepFrames(2);
    }
    ~WorldMap() { engine::AssetFolder::SetRoot({}); }

    engine::Vector2 ScreenOf(float worldY) const { return camera->WorldToScreenPoint({0.0f, worldY, 0.0f}); }
};

// A finger holds the map and drags it up and down by a unit, a frame a move: scrolling that stays
// within the tiles in memory (their margin keeps them), so every frame is the steady cost.
void BM_MapScroll_DragFrame(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    WorldMap world(host);
    world.scroller->SetVerticalNormalizedPosition(1.5f / world.map->m_mapHeight);
    host.StepFrames(1);
    host.input().PointerDown(world.ScreenOf(0.0f));
    host.StepFrames(1);
    constexpr int kStroke = 30;  // moves each way
    int move = 0;
    auto step = [&] {
        const int phase = move++ % (2 * kStroke);
        const float y = 0.3f + (phase < kStroke ? phase : 2 * kStroke - phase) * (1.0f / kStroke);
        host.input().PointerMove(world.ScreenOf(y));
        host.StepFrames(1);
    };
    for (int i = 0; i < 4 * kStroke; ++i)
        step();  // the drag is under way and every buffer has its size

    const long before = engine::testing::AllocationCount();
    for (auto _ : state)
        step();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(engine::testing::AllocationCount() - before) / frames);
}
BENCHMARK(BM_MapScroll_DragFrame)->Unit(benchmark::kMicrosecond);

// The map swept from the bottom to the top and back at 12 units a second: tiles come and go. A
// frame where a tile enters or leaves the range, or loads or drops its picture, allocates (the
// picture, its sprite, the wait before the release); the others must not.
void BM_MapScroll_SweepFrame(benchmark::State& state) {
    engine::testing::HeadlessWorld host;
    WorldMap world(host);
    std::vector<engine::SpriteRenderer*> tiles;
    std::vector<KelvoGame::RangeTrigger::RangeTriggerClient*> triggers;
    for (int i = 0; i < kTiles; ++i) {
        engine::GameObject* tile = world.map->transform()->GetChild(i)->gameObject();
        tiles.push_back(tile->GetComponent<engine::SpriteRenderer>());
        triggers.push_back(tile->GetComponent<KelvoGame::RangeTrigger::RangeTriggerClient>());
    }
    std::vector<bool> held(tiles.size());
    std::vector<bool> visible(tiles.size());
    const float hidden = world.map->m_mapHeight - world.scroller->m_viewBounds.size().y;
    constexpr float kSpeed = 12.0f / 60.0f;  // units a frame
    float shown = 0.0f;
    float direction = 1.0f;
    double quietFrames = 0, quietAllocations = 0, tileChanges = 0, changeAllocations = 0;
    for (auto _ : state) {
        shown += direction * kSpeed;
        if (shown > hidden || shown < 0.0f) direction = -direction;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            held[i] = tiles[i]->sprite() != nullptr;
            visible[i] = triggers[i]->m_isVisible;
        }
        const long before = engine::testing::AllocationCount();
        world.scroller->SetVerticalNormalizedPosition(shown / world.map->m_mapHeight);
        host.StepFrames(1);
        const auto allocations = static_cast<double>(engine::testing::AllocationCount() - before);
        int changed = 0;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if ((tiles[i]->sprite() != nullptr) != held[i] || triggers[i]->m_isVisible != visible[i])
                ++changed;
        if (changed == 0) {
            quietFrames += 1;
            quietAllocations += allocations;
        } else {
            tileChanges += changed;
            changeAllocations += allocations;
        }
    }
    state.counters["allocs_per_quiet_frame"] =
        benchmark::Counter(quietAllocations / std::max(quietFrames, 1.0));
    state.counters["allocs_per_tile_change"] =
        benchmark::Counter(changeAllocations / std::max(tileChanges, 1.0));
    state.counters["tile_changes_per_frame"] =
        benchmark::Counter(tileChanges / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MapScroll_SweepFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
