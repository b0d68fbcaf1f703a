#pragma once
#include "MapRig.h"
#include "engine/testing/WorldTest.h"

namespace maptest {

// The world map as the level select sets it up: a camera at the origin looking at the scroller,
// the map a child of the scroller, the manager fitting the camera to the map's width on the
// 720 x 1280 screen and starting the scroller. The map starts with its bottom on the view's bottom.
class MapFixture : public engine::testing::WorldTest {
protected:
    void MakeMap(float widthInPixel, float height, float bottomOffset = 1.0f, float topOffset = 1.0f) {
        rig.Build(widthInPixel, height, bottomOffset, topOffset);
        camera = rig.camera;
        map = rig.map;
        scroller = rig.scroller;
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

    MapRig rig;
    engine::Camera* camera = nullptr;
    KelvoGame::MapContent* map = nullptr;
    KelvoGame::MapScroller* scroller = nullptr;
    float viewHeight = 0.0f;
};

}  // namespace maptest
