#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

// The event system's raycaster for the canvas on its object: it finds the graphics of that canvas
// (not those of canvases nested in it, which need raycasters of their own) that take the pointer at
// its position, top first by draw order. A screen overlay canvas sorts by its sorting order ahead of
// every camera; other canvases go by their camera, then sorting layer and order.
class GraphicRaycaster : public BaseRaycaster {
public:
    // Graphics turned away from the viewer are skipped.
    bool ignoreReversedGraphics() const { return m_ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool ignore) { m_ignoreReversedGraphics = ignore; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

private:
    bool IsOverlay() const;
    // The canvas's graphics in draw order: depth first, children in order, nested canvases left out.
    void CollectGraphics(const RectTransform& rect, const Canvas& canvas);

    bool m_ignoreReversedGraphics = true;
    // The enabled graphics of the canvas in draw order, while the UI hierarchy is as it was.
    std::vector<Graphic*> m_graphics;
    std::uint64_t m_graphicsVersion = UINT64_MAX;
    std::vector<std::pair<int, Graphic*>> m_hits;  // scratch: depth and graphic
};

}  // namespace engine
