/*
 * Sizes the camera first and starts the scroller second, because the scroller takes its view size
 * from the camera once, in Init.
 */
#include "ui/map/MapManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Log.h"
#include "ui/map/MapContent.h"
#include "ui/map/MapScroller.h"

namespace KelvoGame {

void MapManager::Start() {
    SetupCamera();
    if (!m_mapScroller) {
        engine::Log::Error("MapManager: '", name(), "' has no map scroller; the map cannot be dragged");
        return;
    }
    m_mapScroller->Init(this);
}

void MapManager::SetupCamera() {
    if (!m_mapContent || !m_worldCamera) {
        engine::Log::Error("MapManager: '", name(), "' needs its map and its camera to fit the view");
        return;
    }
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // The orthographic size is half the view's height, and height is width / aspect. A map 5.12
    // wide on a 1080 by 1920 screen (aspect 0.5625) gives about 4.55.
    m_worldCamera->SetOrthographicSize(m_mapContent->m_mapWidth() / aspect * 0.5f);
}

}  // namespace KelvoGame
