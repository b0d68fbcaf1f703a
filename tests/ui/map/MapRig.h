#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "core/RangeTriggerClient.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "ui/levelselect/DynamicMapBackground.h"
#include "ui/levelselect/MapTriggerManager.h"
#include "ui/map/MapContent.h"
#include "ui/map/MapManager.h"
#include "ui/map/MapRenderer.h"
#include "ui/map/MapScroller.h"

namespace maptest {

// The header of a PNG of `size` pixels square: enough for the headless decoder, which only sizes it.
inline void WritePngHeader(const std::filesystem::path& file, int size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const std::string signature = "\x89PNG\r\n\x1a\n";
    const char chunk[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    const char side[] = {0, 0, static_cast<char>(size >> 8), static_cast<char>(size & 0xff)};
    const char rest[] = {8, 6, 0, 0, 0};
    out << signature;
    out.write(chunk, sizeof chunk);
    out.write(side, sizeof side);  // width
    out.write(side, sizeof side);  // height
    out.write(rest, sizeof rest);
}

// The world map as the level select sets it up: a camera at the origin looking at the scroller, the
// map a child of the scroller, the manager that fits the camera to the map's width and starts the
// scroller on its first frame; tiles and the range triggers on demand.
struct MapRig {
    void Build(float widthInPixel, float height, float bottomOffset, float topOffset) {
        engine::GameObject* eye = engine::GameObject::Create("Map Camera");
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<engine::Camera>();
        eye->AddComponent<engine::Physics2DRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        engine::GameObject* scrollerObject = engine::GameObject::Create("Map Scroller");
        map = engine::GameObject::Create("Map", scrollerObject->transform())
                  ->AddComponent<KelvoGame::MapContent>();
        map->m_mapWidthInPixel = widthInPixel;
        map->m_mapHeight = height;
        map->m_bottomOffset = bottomOffset;
        map->m_topOffset = topOffset;
        scroller = scrollerObject->AddComponent<KelvoGame::MapScroller>();
        scroller->m_mapContent = map;
        auto* manager = engine::GameObject::Create("Map Manager")->AddComponent<KelvoGame::MapManager>();
        manager->m_mapContent = map;
        manager->m_worldCamera = camera;
        manager->m_mapScroller = scroller;
    }

    // A square tile of `size` units at index `i` from the map's bottom, streamed from `path`, in range
    // while its box grown by `margin` on every side is on screen.
    KelvoGame::Bubble::LevelSelect::DynamicMapBackground* AddTile(int i, float size, float margin,
                                                                  const std::string& path) {
        engine::GameObject* tile = engine::GameObject::Create("Tile " + std::to_string(i), map->transform());
        const float y = size * (static_cast<float>(i) + 0.5f);
        tile->transform()->SetLocalPosition({0.0f, y, 0.0f});
        auto* renderer = tile->AddComponent<KelvoGame::MapRenderer>();
        renderer->m_filePath = path;
        renderer->m_spriteRenderer = tile->AddComponent<engine::SpriteRenderer>();
        auto* trigger = tile->AddComponent<KelvoGame::RangeTrigger::RangeTriggerClient>();
        const engine::Vector3 centre{map->m_mapWidth() / 2.0f, y, 0.0f};
        trigger->m_visibleRangeBounds = engine::Bounds(centre, {size, size, 0.0f});
        trigger->m_invisibleRangeBounds =
            engine::Bounds(centre, {size + 2 * margin, size + 2 * margin, 0.0f});
        return tile->AddComponent<KelvoGame::Bubble::LevelSelect::DynamicMapBackground>();
    }

    KelvoGame::Bubble::LevelSelect::MapTriggerManager* AddTriggers() {
        triggers = engine::GameObject::Create("Map Triggers")
                       ->AddComponent<KelvoGame::Bubble::LevelSelect::MapTriggerManager>();
        triggers->m_mapScroller = scroller;
        return triggers;
    }

    engine::Camera* camera = nullptr;
    KelvoGame::MapContent* map = nullptr;
    KelvoGame::MapScroller* scroller = nullptr;
    KelvoGame::Bubble::LevelSelect::MapTriggerManager* triggers = nullptr;
};

}  // namespace maptest
