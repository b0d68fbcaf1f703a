/*
 * Works out which canvas governs which. A nested canvas finds its root by walking up the hierarchy
 * and takes its scale, reference pixels and pixel rect from there, while sorting comes from the
 * nearest parent unless overridden. The walk is made anew on each query, so no cached parent can
 * go stale when objects are moved or toggled. Enabling a canvas registers it with the UI system,
 * and a root in a screen mode then has its rect fitted to the pixels it covers.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Climbs parent by parent, so an overriding canvas halfway ends the climb: below a root of order 5
// and a middle canvas overriding with 10, a plain canvas gets 10.
int Canvas::sortingOrder() const {
    Canvas* parent = m_overrideSorting ? nullptr : ParentCanvas();
    return parent ? parent->sortingOrder() : m_sortingOrder;
}

int Canvas::sortingLayerID() const {
    Canvas* parent = m_overrideSorting ? nullptr : ParentCanvas();
    return parent ? parent->sortingLayerID() : m_sortingLayerID;
}

void Canvas::SetSortingLayerName(std::string_view name) {
    int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("Canvas: '", this->name(), "' cannot go on the sorting layer '", name,
                     "', which does not exist");
        return;
    }
    m_sortingLayerID = id;
}

float Canvas::scaleFactor() const {
    Canvas* root = rootCanvas();
    // A root is its own root, so this recursion goes one level at most.
    return root == this ? m_scaleFactor : root->scaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused along with 0 and negatives;
    // UpdateRootRect divides by this factor.
    if (!(factor > 0.0f)) {
        Log::Error("Canvas: the scale factor of '", name(), "' must be above 0, not ", factor);
        return;
    }
    m_scaleFactor = factor;
    if (isActiveAndEnabled() && isRootCanvas()) UpdateRootRect();
}

float Canvas::referencePixelsPerUnit() const {
    Canvas* root = rootCanvas();
    return root == this ? m_referencePixelsPerUnit : root->referencePixelsPerUnit();
}

void Canvas::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Error("Canvas: the reference pixels per unit of '", name(), "' must be above 0, not ",
                   pixelsPerUnit);
        return;
    }
    m_referencePixelsPerUnit = pixelsPerUnit;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* canvas = this;
    // With no enabled canvas above, the walk ends where it began, so the result is never null.
    while (Canvas* parent = canvas->ParentCanvas())
        canvas = parent;
    return const_cast<Canvas*>(canvas);
}

int Canvas::renderOrder() const {
    return UiSystem::Current().RenderOrderOf(*rootCanvas());
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    // A world space canvas gets the whole screen here, even when it has a camera of its own.
    if (root->m_renderMode == RenderMode::ScreenSpaceCamera && root->m_worldCamera)
        return root->m_worldCamera->pixelRect();
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Camera* Canvas::viewCamera() const {
    switch (m_renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return m_worldCamera.get();
        case RenderMode::WorldSpace:
            return m_worldCamera ? m_worldCamera.get() : Camera::main();
    }
    return nullptr;
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::Current().UpdateCanvases();
}

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(transform()))
        Log::Warning("Canvas: '", name(),
                     "' has a plain transform; make its object with GameObject::Create<RectTransform>");
}

void Canvas::OnEnable() {
    UiSystem::Current().AddCanvas(*this);
    if (isRootCanvas()) UpdateRootRect();
}

void Canvas::OnDisable() {
    UiSystem::Current().RemoveCanvas(*this);
}

// Example for a 1920 x 1080 screen and scale factor 2: the rect becomes 960 x 540 units at scale
// 2, centred on (960, 540) as an overlay. Seen through a camera of orthographic size 5, a pixel is
// 10 / 1080 world units, so the scale is about 0.0185 and the 540 units span the 10 world units
// the camera shows.
void Canvas::UpdateRootRect() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (!rect || m_renderMode == RenderMode::WorldSpace) return;
    Camera* camera = viewCamera();
    Rect pixels = pixelRect();
    float scale = m_scaleFactor;
    Vector3 position{pixels.center().x, pixels.center().y, 0.0f};
    Quaternion rotation = Quaternion::identity();
    if (camera) {
        // The camera shows 2 x orthographicSize world units over its pixel height.
        float unitsPerPixel = pixels.height > 0.0f ? 2.0f * camera->orthographicSize() / pixels.height : 0.0f;
        scale *= unitsPerPixel;
        position = camera->transform()->position() + camera->transform()->forward() * m_planeDistance;
        rotation = camera->transform()->rotation();
    }
    // The pivot goes to the centre because the position set below is the centre of the covered
    // area.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, pixels.width / m_scaleFactor);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, pixels.height / m_scaleFactor);
    // This runs at every canvas update, so scale, rotation and position are written only when they
    // differ.
    if (!(rect->localScale() == Vector3{scale, scale, scale})) rect->SetLocalScale({scale, scale, scale});
    if (!(rect->rotation() == rotation)) rect->SetRotation(rotation);
    if (!(rect->position() == position)) rect->SetPosition(position);
}

Canvas* Canvas::ParentCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        GameObject* object = t->gameObject();
        // An inactive object is passed over without ending the walk; a canvas further up can still
        // be the parent.
        if (!object->activeInHierarchy()) continue;
        Canvas* found = nullptr;
        ForEachComponent<Canvas>(*object, [&](Canvas& canvas) {
            if (canvas.enabled()) found = &canvas;
            return !found;
        });
        if (found) return found;
    }
    return nullptr;
}

}  // namespace engine
