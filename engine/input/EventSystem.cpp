#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/BaseRaycaster.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// The enabled event systems in the order they were enabled; the first is current.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool IsAbove(const RaycastResult& lhs, const RaycastResult& rhs) {
    BaseRaycaster* left = lhs.module.get();
    BaseRaycaster* right = rhs.module.get();
    if (left != right) {
        Camera* leftCamera = left->eventCamera();
        Camera* rightCamera = right->eventCamera();
        if (leftCamera && rightCamera && leftCamera->depth() != rightCamera->depth())
            return leftCamera->depth() > rightCamera->depth();
        if (left->sortOrderPriority() != right->sortOrderPriority())
            return left->sortOrderPriority() > right->sortOrderPriority();
        if (left->renderOrderPriority() != right->renderOrderPriority())
            return left->renderOrderPriority() > right->renderOrderPriority();
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    if (left == right && lhs.depth != rhs.depth) return lhs.depth > rhs.depth;
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
}

}  // namespace

EventSystem* EventSystem::current() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& raycastResults) const {
    raycastResults.clear();
    const std::vector<BaseRaycaster*>& raycasters = BaseRaycaster::All();
    for (std::size_t i = 0; i < raycasters.size(); ++i)
        if (raycasters[i]->isActiveAndEnabled()) raycasters[i]->Raycast(eventData, raycastResults);
    for (std::size_t i = 0; i < raycastResults.size(); ++i)
        raycastResults[i].index = static_cast<float>(i);
    // The index breaks every tie, so a plain sort orders as a stable one would, without the heap
    // buffer a stable sort takes on every pointer move.
    std::sort(raycastResults.begin(), raycastResults.end(), IsAbove);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* pointer = m_module.Find(pointerId);
    return pointer && pointer->pointerCurrentRaycast.gameObject;
}

void EventSystem::OnEnable() {
    // Presses from before a disable are forgotten: their objects never hear the release.
    m_module.Clear();
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace engine
