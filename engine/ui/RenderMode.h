#pragma once

namespace engine {

// Where a canvas is drawn: over everything in screen pixels, on a plane in front of a camera that
// it fills, or as an object in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

}  // namespace engine
