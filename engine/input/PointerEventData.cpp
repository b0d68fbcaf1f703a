/*
 * Gives the camera of the current or the press hit by asking the raycaster stored in it; a hit
 * with no raycaster yields null.
 */
#include "engine/input/PointerEventData.h"

#include "engine/input/BaseRaycaster.h"

namespace engine {
namespace {

Camera* CameraOf(const RaycastResult& hit) {
    BaseRaycaster* module = hit.module.get();
    return module ? module->eventCamera() : nullptr;
}

}  // namespace

Camera* PointerEventData::enterEventCamera() const {
    return CameraOf(pointerCurrentRaycast);
}

Camera* PointerEventData::pressEventCamera() const {
    return CameraOf(pointerPressRaycast);
}

}  // namespace engine
