#pragma once
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"
#include "ui/map/MapContent.h"
#include "ui/map/MapManager.h"
#include "ui/map/MapScroller.h"

namespace maptest {

// The world map as the level select sets it up: a camera at the origin looking at the scroller,
// the map a child of the scroller, the manager fitting the camera to the map's width on the
// 720 x 1280 screen and starting the scroller. The map starts with its bottom on the view's bottom.
class MapFixture : public engine::testing::WorldTest {
protected:
    void MakeMap(float widthInPixel, float height, float bottomOffset = 1.0f, float topOffset = 1.0f) {
        engine::GameObject* eye = engine::GameObject::Create("Map Camera");
        eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = eye->AddComponent<engine::Camera>();
        eye->AddComponent<engine::Physics2DRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        engine::GameObject* scrollerObject = engine::GameObject::Create("Map Scroller");
        engine::GameObject* mapObject = engine::GameObject::Create("Map", scrollerObject->transform());
        map = mapObject->AddComponent<KelvoGame::MapContent>();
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
        StepFrames(1);
        viewHeight = scroller->m_viewBounds.size().y;
        scroller->SetVerticalNormalizedPosition(0.0f);
        StepFrames(1);
    }

    // The screen point of a world point, and back: the pointer's world y.
    engine::Vector2 ScreenOf(engine::Vector2 world) const {
        return camera->WorldToScreenPoint({world.x, world.y, 0});
    }
    float MapY() const { return map->transform()->localPosition().y; }
    float MapX() const { return map->transform()->localPosition().x; }
    // The map's bottom and top edges seen from the view's bottom edge.
    float BottomAboveView() const { return MapY() + viewHeight / 2.0f; }
    float TopBelowView() const { return viewHeight / 2.0f - (MapY() + map->m_mapHeight); }

    // A drag of `worldDelta` in `moves` frames; the finger begins 0.2 units above `from`.
    void Drag(engine::Vector2 from, engine::Vector2 worldDelta, int moves, bool lift = true) {
        engine::Vector2 at = from;
        input().PointerDown(ScreenOf(at));
        StepFrames(1);
        at.y += 0.2f;  // past the drag threshold: the drag begins here
        input().PointerMove(ScreenOf(at));
        StepFrames(1);
        for (int i = 0; i < moves; ++i) {
            at += worldDelta / static_cast<float>(moves);
            input().PointerMove(ScreenOf(at));
            StepFrames(1);
        }
        if (!lift) return;
        input().PointerUp(ScreenOf(at));
        StepFrames(1);
    }

    engine::Camera* camera = nullptr;
    KelvoGame::MapContent* map = nullptr;
    KelvoGame::MapScroller* scroller = nullptr;
    float viewHeight = 0.0f;
};

}  // namespace maptest
