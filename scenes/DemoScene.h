#pragma once
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace KelvoGame {

// A showcase of what the engine draws, opened by the executable until the game's own scenes exist:
// a row of the seven bubbles, a looping spark burst, a bubble sliding back and forth under a tween
// and a title, seen by one portrait camera.
class DemoScene {
public:
    static constexpr std::string_view kName = "Demo";

    // Where the demo's pieces stand, for the screenshot tests.
    static constexpr engine::Vector3 kCameraPosition{0.0f, 0.0f, -10.0f};
    static constexpr float kCameraSize = 6.4f;  // a 720 x 1280 screen shows 7.2 x 12.8 units
    static constexpr float kBubbleRowY = 3.0f;
    static constexpr float kBubbleSpacing = 1.0f;  // the seven bubbles stand centred, this far apart
    static constexpr engine::Vector3 kSliderStart{-2.5f, -4.0f, 0.0f};
    static constexpr engine::Vector3 kSliderEnd{2.5f, -4.0f, 0.0f};
    static constexpr float kSlideSeconds = 2.0f;
    static constexpr engine::Vector3 kBurstPosition{0.0f, -1.0f, 0.0f};

    static void Register(engine::SceneRegistry& scenes);
    static void Build(engine::Scene& scene);
};

}  // namespace KelvoGame
