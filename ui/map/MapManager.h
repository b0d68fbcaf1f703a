#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

namespace KelvoGame {

class MapContent;
class MapScroller;

// Fits the map camera to the map's width on any screen shape, then starts the scroller.
class MapManager : public engine::Behaviour {
public:
    engine::Ref<MapContent> m_mapContent;
    engine::Ref<engine::Camera> m_worldCamera;
    engine::Ref<MapScroller> m_mapScroller;

    void SetupCamera();

private:
    void Start() override;
};

}  // namespace KelvoGame
