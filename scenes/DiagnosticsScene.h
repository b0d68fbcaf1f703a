#pragma once
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class SceneRegistry;
}  // namespace engine

namespace KelvoGame {

// The developers' scene, opened only by name (--scene Diagnostics), never by the game: the event bus
// under a load of 200 records a frame, the random picker's spread on the debug screen, and a halo that
// follows a sliding bubble while keeping its own depth behind it.
class DiagnosticsScene {
public:
    static constexpr std::string_view kName = "Diagnostics";

    static constexpr engine::Vector3 kSliderStart{-2.5f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kSliderEnd{2.5f, 0.0f, 0.0f};
    static constexpr float kHaloDepth = 1.0f;  // behind the bubble

    static void Register(engine::SceneRegistry& scenes);
};

}  // namespace KelvoGame
