/*
 * Turns the spinner by speed times frame time, so its pace does not depend on the frame rate: at
 * -360, a frame of 1/60 s turns it by -6 degrees.
 */
#include "app/SimpleLoadingProgress.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

void SimpleLoadingProgress::Update() {
    if (_loadingImage) _loadingImage->transform()->Rotate({0.0f, 0.0f, engine::Time::deltaTime() * _speed});
}

}  // namespace KelvoGame::Bubble
