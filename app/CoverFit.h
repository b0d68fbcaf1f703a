#pragma once
#include "engine/render/SpriteRenderer.h"

namespace KelvoGame::Bubble {

// Centres a full-screen picture on the main camera and scales it uniformly so that it covers the
// whole view, its aspect kept; without a camera or a picture it is left alone.
void CoverMainCamera(engine::SpriteRenderer& image);

}  // namespace KelvoGame::Bubble
