#include "engine/ui/UiDrawListBuilder.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

// Whether any of the rect shows through the clip; a graphic wholly outside its masks is not drawn.
bool Shows(const RectTransform& rect, const UiDrawList::Context& context) {
    if (!context.clip) return true;
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    Vector2 low = RectTransformUtility::WorldToScreenPoint(context.camera, corners[0]);
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        Vector2 p = RectTransformUtility::WorldToScreenPoint(context.camera, corner);
        low = Vector2::Min(low, p);
        high = Vector2::Max(high, p);
    }
    const Rect& clip = *context.clip;
    return clip.width > 0.0f && clip.height > 0.0f && low.x < clip.xMax() && high.x > clip.xMin() &&
           low.y < clip.yMax() && high.y > clip.yMin();
}

const Canvas* OwnCanvas(const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (auto* canvas = dynamic_cast<const Canvas*>(object.GetComponentAt(i)); canvas && canvas->enabled())
            return canvas;
    return nullptr;
}

}  // namespace

void UiDrawListBuilder::Build(const std::vector<Canvas*>& rootsInDrawOrder, UiDrawList& list) {
    list.Clear();
    std::vector<const Canvas*> ownBatches;
    for (const Canvas* root : rootsInDrawOrder) {
        ownBatches.assign(1, root);
        // Nested canvases found on the way add to the list as it is walked.
        for (std::size_t i = 0; i < ownBatches.size(); ++i) {
            const Canvas* canvas = ownBatches[i];
            list.BeginBatch(*canvas);
            Visit(*canvas->gameObject(), *canvas, list, ownBatches);
            list.EndBatch();
        }
    }
}

void UiDrawListBuilder::Visit(const GameObject& object, const Canvas& batchCanvas, UiDrawList& list,
                              std::vector<const Canvas*>& ownBatches) {
    if (!object.activeInHierarchy()) return;
    const Canvas* own = OwnCanvas(object);
    if (own && own != &batchCanvas && own->overrideSorting()) {
        ownBatches.push_back(own);
        return;
    }
    UiDrawList::Context context;
    bool contextKnown = false;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        auto* graphic = dynamic_cast<const Graphic*>(object.GetComponentAt(i));
        if (!graphic || !graphic->isActiveAndEnabled() || !graphic->rectTransform()) continue;
        if (!contextKnown) {
            context.camera = batchCanvas.rootCanvas()->viewCamera();
            context.alpha = CanvasGroup::GroupAlpha(object);
            context.clip = RectMask2D::ClipRect(object, context.camera);
            contextKnown = true;
        }
        if (context.alpha > 0.0f && Shows(*graphic->rectTransform(), context)) graphic->AppendTo(list, context);
    }
    const Transform* place = object.transform();
    for (int i = 0; i < place->childCount(); ++i)
        Visit(*place->GetChild(i)->gameObject(), batchCanvas, list, ownBatches);
}

}  // namespace engine
