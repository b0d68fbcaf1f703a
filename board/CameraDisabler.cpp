/*
 * Disables its own object's camera on waking; without one, nothing happens.
 */
#include "board/CameraDisabler.h"

#include "engine/render/Camera.h"

namespace KelvoGame::Bubble {

void CameraDisabler::Awake() {
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetEnabled(false);
}

}  // namespace KelvoGame::Bubble
