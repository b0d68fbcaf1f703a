#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/WorldSystem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UiDrawListBuilder.h"

namespace engine {

class Canvas;
class Graphic;
class LayoutRebuilder;
class RectTransform;
class UiDrawList;

// The UI in the frame loop. At the animation phase it runs the colour fades of the graphics (button
// tints, toggle marks); after LateUpdate it updates the canvases: canvas scalers, the rects of the root
// canvases (screen size, camera), then the queued layout rebuilds. The render phase takes the
// canvases' geometry through BuildDrawList.
class UiSystem final : public WorldSystem {
public:
    // The current world's UI; added to the world on first use when it has none.
    static UiSystem& Current();

    UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    ~UiSystem() override;

    CanvasUpdateRegistry& updates() { return m_updates; }
    // The enabled canvases, root and nested, in the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return m_canvases; }
    // The enabled root canvases back to front: by sorting layer, then sorting order, then the order
    // they were enabled. The list is the system's and lasts until the next call.
    const std::vector<Canvas*>& RootCanvasesInDrawOrder() const;

    // What the frame does after LateUpdate; Canvas::ForceUpdateCanvases runs it at once.
    void UpdateCanvases();
    // The geometry of every canvas, one batch per root canvas (and per nested canvas that overrides
    // its sorting), in RootCanvasesInDrawOrder order.
    void BuildDrawList(UiDrawList& list) const;

    // Counts the changes that can change which graphics a canvas draws and in what order: graphics
    // and canvases enabled or disabled, rect transforms that changed parent or children. What is
    // worked out from the hierarchy keeps while it stays the same.
    std::uint64_t hierarchyVersion() const { return m_hierarchyVersion; }
    void MarkHierarchyChanged() { ++m_hierarchyVersion; }

    void OnAnimate() override;
    void OnLayout() override { UpdateCanvases(); }

private:
    friend class Canvas;
    friend class Graphic;
    friend class LayoutRebuilder;

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    int RenderOrderOf(const Canvas& root) const;
    // Queues one rebuilder for `root` until the next canvas update.
    void MarkLayoutRootForRebuild(RectTransform& root);
    void StartFade(Graphic& graphic);

    CanvasUpdateRegistry m_updates;
    std::vector<Canvas*> m_canvases;
    std::vector<std::unique_ptr<LayoutRebuilder>> m_rebuilders;  // queued ones and spares
    std::vector<Ref<Graphic>> m_fading;
    std::uint64_t m_lastEnableSerial = 0;
    std::uint64_t m_hierarchyVersion = 0;
    // Work lists of each frame's drawing, kept for their capacity.
    mutable std::vector<Canvas*> m_drawOrder;
    mutable UiDrawListBuilder m_drawListBuilder;
};

}  // namespace engine
