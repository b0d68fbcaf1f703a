/*
 * Collects a canvas's graphics in draw order, tests the pointer against each and appends the hits
 * to the caller's list, topmost first. The collected list is kept until the UI system's hierarchy
 * version changes, so most casts only do the hit tests. A graphic's index in that list is its
 * depth, which both orders the hits and is reported in the result.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <climits>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The root canvas decides the camera, so a nested canvas is cast through the same one as its root.
Camera* GraphicRaycaster::eventCamera() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas ? canvas->rootCanvas()->viewCamera() : nullptr;
}

// Any canvas whose root is not in world space and has no view camera counts as an overlay,
// whatever its mode says.
bool GraphicRaycaster::IsOverlay() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->rootCanvas()->renderMode() != RenderMode::WorldSpace && !eventCamera();
}

// INT_MIN ranks a canvas that is no overlay below every other priority. IsOverlay is true only
// when the canvas exists, so the second lookup cannot be null.
int GraphicRaycaster::sortOrderPriority() const {
    return IsOverlay() ? GetComponent<Canvas>()->sortingOrder() : INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
    return IsOverlay() ? GetComponent<Canvas>()->renderOrder() : INT_MIN;
}

// Adds to the list without clearing it, so results already there stay.
void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& resultAppendList) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled()) return;
    const Camera* camera = eventCamera();
    Vector2 point = eventData.position;
    Rect view =
        camera ? camera->pixelRect()
               : Rect{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // A pointer outside the camera's pixel rect, or outside the screen for an overlay, hits
    // nothing.
    if (!view.Contains(point)) return;

    std::uint64_t version = UiSystem::Current().hierarchyVersion();
    // The list holds raw pointers, so the version has to change whenever a graphic is enabled,
    // disabled or destroyed. The initial UINT64_MAX makes the first cast collect.
    if (version != m_graphicsVersion) {
        m_graphics.clear();
        if (auto* root = dynamic_cast<RectTransform*>(transform())) CollectGraphics(*root, *canvas);
        m_graphicsVersion = version;
    }
    m_hits.clear();
    for (std::size_t depth = 0; depth < m_graphics.size(); ++depth) {
        Graphic* graphic = m_graphics[depth];
        if (!graphic->raycastTarget() || !graphic->rectTransform()) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), point, camera))
            continue;
        if (graphic->Raycast(point, camera)) m_hits.emplace_back(static_cast<int>(depth), graphic);
    }
    // A greater depth means drawn later and so on top; hits at depths 2, 7 and 4 come out as 7, 4,
    // 2.
    std::stable_sort(m_hits.begin(), m_hits.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    Vector3 forward = camera ? camera->transform()->forward() : Vector3::forward();
    Vector3 origin =
        camera ? camera->ScreenToWorldPoint({point.x, point.y, 0.0f}) : Vector3{point.x, point.y, 0.0f};
    for (const auto& [depth, graphic] : m_hits) {
        const Transform* place = graphic->transform();
        Vector3 facing = place->forward();
        // A product of 0 is a graphic seen edge on, which is skipped together with those turned
        // away.
        if (m_ignoreReversedGraphics && Vector3::Dot(forward, facing) <= 0.0f) continue;
        // An overlay lies on the screen itself; a camera's graphics lie where its ray meets their plane.
        float distance = 0.0f;
        if (camera) {
            float along = Vector3::Dot(facing, forward);
            // Measures along the camera's forward to the graphic's plane: with both directions (0,
            // 0, 1), the origin at z = 4 and the graphic at z = 10, the distance is 6. A direction
            // parallel to the plane never meets it and would divide by zero, so it counts as 0.
            // Negative distances lie behind the origin and are dropped.
            distance = along == 0.0f ? 0.0f : Vector3::Dot(facing, place->position() - origin) / along;
            if (distance < 0.0f) continue;
        }
        RaycastResult result;
        result.gameObject = graphic->gameObject();
        result.module = this;
        result.distance = distance;
        result.depth = depth;
        result.sortingLayer = SortingLayer::GetLayerValueFromID(canvas->sortingLayerID());
        result.sortingOrder = canvas->sortingOrder();
        result.worldPosition =
            camera ? origin + forward * distance : Vector3{point.x, point.y, place->position().z};
        result.worldNormal = -facing;
        result.screenPosition = point;
        resultAppendList.push_back(std::move(result));
    }
}

// Adds an object's graphics before its children's, which gives the draw order. Another enabled
// canvas on an object cuts off its whole subtree, while a disabled one does not.
void GraphicRaycaster::CollectGraphics(const RectTransform& rect, const Canvas& canvas) {
    const GameObject& object = *rect.gameObject();
    if (!object.activeInHierarchy()) return;
    bool nested = false;
    ForEachComponent<const Canvas>(
        object, [&](const Canvas& other) { nested = nested || (&other != &canvas && other.enabled()); });
    if (nested) return;
    ForEachComponent<Graphic>(object, [&](Graphic& graphic) {
        if (graphic.isActiveAndEnabled()) m_graphics.push_back(&graphic);
    });
    for (const RectTransform* child : rect.childRects())
        CollectGraphics(*child, canvas);
}

}  // namespace engine
