#pragma once
#include <string>

#include "engine/scene/World.h"

namespace KelvoGame::Bubble {

// The headless run's player: prints every scene switch, and once a scene has been ready a second,
// taps its way on through the input: the menu's play button, then the first level on the map.
class ShellTour {
public:
    static constexpr int FramesOnEachScene = 60;

    // After each frame.
    void Frame(engine::World& world);

private:
    void PressOn(engine::World& world);

    std::string m_lastScene;
    int m_readyFrames = 0;
    int m_step = 0;
};

}  // namespace KelvoGame::Bubble
