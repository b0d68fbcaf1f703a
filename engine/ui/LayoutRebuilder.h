#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/ICanvasElement.h"

namespace engine {

class ILayoutController;
class ILayoutElement;
class RectTransform;

// Lays out one layout root: calculates the horizontal sizes bottom up and sets the widths top down,
// then the same for heights. A layout root is the highest rect of an unbroken chain of enabled
// layout groups (or a rect with a layout controller of its own).
class LayoutRebuilder : public ICanvasElement {
public:
    // Queues the layout root above `rect` for the next canvas update; once per root and update.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out below `layoutRoot` now.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);

    RectTransform* root() const { return m_root.get(); }
    bool queued() const { return m_queued; }

    void Rebuild(CanvasUpdate executing) override;
    void LayoutComplete() override;

private:
    friend class UiSystem;

    LayoutRebuilder() = default;
    void Queue(RectTransform& root);
    static void Lay(RectTransform& root);
    static void PerformLayoutCalculation(RectTransform* rect, void (ILayoutElement::*calculate)());
    static void PerformLayoutControl(RectTransform* rect, void (ILayoutController::*control)());

    Ref<RectTransform> m_root;
    bool m_queued = false;
};

}  // namespace engine
