/*
 * Answers a pointer's raycast in 2D: its pixel becomes a world point, the input system's collider
 * query fills a scratch list with the colliders there, and those between the clip planes are
 * appended to the caller's list. Hits already in that list stay, and nothing is sorted here.
 */
#include "engine/input/Physics2DRaycaster.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace engine {

Camera* Physics2DRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData,
                                 std::vector<RaycastResult>& resultAppendList) {
    Camera* camera = eventCamera();
    if (!camera || !camera->isActiveAndEnabled() || !camera->pixelRect().Contains(eventData.position)) return;
    InputSystem* input = World::Current().GetSystem<InputSystem>();
    if (!input || !input->colliderQuery()) return;

    Vector3 point = camera->ScreenToWorldPoint(eventData.position);
    Vector3 forward = camera->transform()->forward();
    Vector3 eye = camera->transform()->position();
    // The query appends, so colliders left from the previous raycast would come back as hits.
    m_colliders.clear();
    input->colliderQuery()(point, m_eventMask & camera->cullingMask(), m_colliders);
    for (Component* collider : m_colliders) {
        // A 2D collider lies in the plane of its object's z; the pointer's ray meets it there.
        Vector3 hit{point.x, point.y, collider->transform()->position().z};
        // Depth along the view direction, not straight-line length: an eye at z -10 looking along
        // +z sees a collider at z 5 at distance 15.
        float distance = Vector3::Dot(hit - eye, forward);
        if (distance < camera->nearClipPlane() || distance > camera->farClipPlane()) continue;
        RaycastResult result;
        result.gameObject = collider->gameObject();
        result.module = this;
        result.distance = distance;
        result.worldPosition = hit;
        result.worldNormal = -forward;
        result.screenPosition = eventData.position;
        resultAppendList.push_back(std::move(result));
    }
}

}  // namespace engine
