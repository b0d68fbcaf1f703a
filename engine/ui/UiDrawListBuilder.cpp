/*
 * Turns the canvas hierarchy into batches of graphics. Build opens a batch for each entry of a
 * work list that starts with one root, and Visit descends from that entry's rect, appending
 * graphics and queuing nested canvases that sort on their own. Alpha and clip travel down in a
 * context passed by value, so what one child changes never reaches its siblings.
 */
#include "engine/ui/UiDrawListBuilder.h"

#include <algorithm>

#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiComponents.h"

namespace engine {
namespace {

bool Meet(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rects that only share an edge do not meet: for x spans 0 to
    // 10 and 10 to 20, 10 < 10 fails.
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

Rect Intersection(const Rect& a, const Rect& b) {
    // For x spans 0 to 10 and 20 to 30, xMin is 20 and the upper end is max(20, 10) = 20, which
    // gives width 0.
    float xMin = std::max(a.xMin(), b.xMin());
    float yMin = std::max(a.yMin(), b.yMin());
    // Rects that do not meet leave an empty one rather than one of negative size.
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(a.xMax(), b.xMax())),
                            std::max(yMin, std::min(a.yMax(), b.yMax())));
}

UiDrawList::Batch BatchOf(const Canvas& canvas) {
    UiDrawList::Batch batch;
    batch.canvas = &canvas;
    // The camera and plane distance come from the root canvas, while the sorting values are the
    // canvas's own.
    batch.camera = canvas.rootCanvas()->viewCamera();
    batch.sortingLayerValue = SortingLayer::GetLayerValueFromID(canvas.sortingLayerID());
    batch.sortingOrder = canvas.sortingOrder();
    batch.planeDistance = canvas.rootCanvas()->planeDistance();
    return batch;
}

}  // namespace

void UiDrawListBuilder::Build(const std::vector<Canvas*>& rootsInDrawOrder, UiDrawList& list) {
    list.Clear();
    for (const Canvas* root : rootsInDrawOrder) {
        auto* rootRect = dynamic_cast<const RectTransform*>(root->transform());
        if (!rootRect) continue;
        UiDrawList::Context start;
        start.camera = root->viewCamera();
        m_ownBatches.assign(1, {root, start});
        // Nested canvases found on the way add to the list as it is walked.
        for (std::size_t i = 0; i < m_ownBatches.size(); ++i) {
            // A copy, because Visit may push to m_ownBatches and a reallocation would leave a
            // reference dangling.
            Pending batch = m_ownBatches[i];
            list.BeginBatch(BatchOf(*batch.canvas));
            Visit(static_cast<const RectTransform&>(*batch.canvas->transform()), *batch.canvas, batch.context,
                  list, m_ownBatches);
            list.EndBatch();
        }
    }
}

void UiDrawListBuilder::Visit(const RectTransform& rect, const Canvas& batchCanvas,
                              UiDrawList::Context context, UiDrawList& list,
                              std::vector<Pending>& ownBatches) {
    const GameObject& object = *rect.gameObject();
    if (!object.activeInHierarchy()) return;
    const Canvas* sortsOnItsOwn = nullptr;
    ForEachComponent<const Canvas>(object, [&](const Canvas& canvas) {
        // The batch's own canvas is excluded; otherwise an overriding canvas would queue itself
        // again on each visit and the work list would never end.
        if (&canvas != &batchCanvas && canvas.enabled() && canvas.overrideSorting()) sortsOnItsOwn = &canvas;
    });
    if (sortsOnItsOwn) {
        // Queued before this object's groups and masks are applied: the visit that opens its batch
        // starts at this same object and applies them then, so they count once.
        ownBatches.push_back({sortsOnItsOwn, context});
        return;
    }
    ForEachComponent<const CanvasGroup>(object, [&](const CanvasGroup& group) {
        // Groups multiply on the way down: 0.5 under 0.5 gives 0.25, but a group that ignores its
        // parents restarts at its own 0.5.
        if (group.enabled())
            context.alpha = group.ignoreParentGroups() ? group.alpha() : context.alpha * group.alpha();
    });
    ForEachComponent<const RectMask2D>(object, [&](const RectMask2D& mask) {
        if (!mask.isActiveAndEnabled()) return;
        Rect bounds = RectTransformUtility::ScreenRectOf(mask.rectTransform(), context.camera);
        context.clip = context.clip ? Intersection(*context.clip, bounds) : bounds;
    });
    // Under a group at alpha 0 nothing shows, nested canvases and all.
    if (context.alpha <= 0.0f) return;
    ForEachComponent<const Graphic>(object, [&](const Graphic& graphic) {
        if (!graphic.isActiveAndEnabled()) return;
        // A graphic wholly outside its masks is not drawn.
        if (context.clip &&
            !Meet(*context.clip, RectTransformUtility::ScreenRectOf(graphic.rectTransform(), context.camera)))
            return;
        graphic.AppendTo(list, context);
    });
    for (const RectTransform* child : rect.childRects())
        Visit(*child, batchCanvas, context, list, ownBatches);
}

}  // namespace engine
