#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RenderMode.h"

namespace engine {

class RectTransform;

// The root of a piece of UI: the graphics below it draw and take the pointer as part of it. A root
// canvas in a screen mode has its rect transform driven: as large as the screen (or its camera's part
// of it) divided by the scale factor, scaled back up by it, and placed over the screen (overlay: world
// units are screen pixels) or `planeDistance` in front of its camera. That happens when it is enabled,
// when its scale factor changes, and at every canvas update (after LateUpdate, or ForceUpdateCanvases).
// A camera canvas without a camera behaves as an overlay. A canvas below another is nested: it draws
// with its root, in the root's order unless it overrides the sorting.
class Canvas : public Behaviour {
public:
    static constexpr float kDefaultReferencePixelsPerUnit = 100.0f;

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { m_renderMode = mode; }
    Camera* worldCamera() const { return m_worldCamera.get(); }
    void SetWorldCamera(Camera* camera) { m_worldCamera = camera; }
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance) { m_planeDistance = distance; }

    // Canvases with a higher order draw on top and win the pointer. A nested canvas has its parent's
    // sorting unless it overrides it.
    int sortingOrder() const;
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { m_overrideSorting = overrideSorting; }
    int sortingLayerID() const;
    void SetSortingLayerID(int id) { m_sortingLayerID = id; }
    const std::string& sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID()); }
    // An unknown name is refused with a warning.
    void SetSortingLayerName(std::string_view name);

    // Screen pixels per canvas unit (a canvas scaler sets it); a nested canvas has its root's.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    // An image shows a sprite's pixels per unit over this many sprite pixels in one canvas unit.
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    bool isRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas* rootCanvas() const;
    // The place of the root among the screen overlay canvases drawn, back to front.
    int renderOrder() const;
    // The screen pixels the canvas covers: the screen, or its camera's part of it.
    Rect pixelRect() const;
    // The camera the canvas is seen through: null for an overlay (and a camera canvas without its
    // camera); for a world canvas its camera, else the main one.
    Camera* viewCamera() const;

    // Lays out and updates every canvas now, as the frame does after LateUpdate.
    static void ForceUpdateCanvases();

private:
    friend class UiSystem;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A root canvas in a screen mode takes the size and place of what it covers.
    void UpdateRootRect();
    // The nearest enabled canvas on an active object above this one.
    Canvas* ParentCanvas() const;

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100.0f;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    int m_sortingLayerID = SortingLayer::kDefaultId;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = kDefaultReferencePixelsPerUnit;
    std::uint64_t m_enableSerial = 0;  // when it was last enabled, for the draw order of equals
};

}  // namespace engine
