#pragma once
#include <optional>

#include "engine/render/SpriteRenderer.h"

namespace engine {
class Camera;
}

namespace KelvoGame::Bubble {

// The uniform scale at which the picture covers the camera's whole view, its aspect kept; none
// without a picture of some size.
std::optional<float> CoverScale(const engine::SpriteRenderer& image, const engine::Camera& camera);

// Centres a full-screen picture on the main camera and scales it uniformly so that it covers the
// whole view, its aspect kept; without a camera or a picture it is left alone.
void CoverMainCamera(engine::SpriteRenderer& image);

// Puts the picture at its parent's origin (its depth kept) and scales it to cover `camera`'s view;
// without a camera or a picture it is left alone.
void CoverCameraAtOrigin(engine::SpriteRenderer& image, const engine::Camera* camera);

}  // namespace KelvoGame::Bubble
