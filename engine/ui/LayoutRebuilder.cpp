#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/ILayoutSelfController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    RectTransform* root = rect;
    for (RectTransform* parent = rect->parentRectTransform();
         parent && HasActiveComponent<ILayoutGroup>(*parent->gameObject());
         parent = parent->parentRectTransform())
        root = parent;
    if (root == rect && !HasActiveComponent<ILayoutController>(*rect->gameObject())) return;
    UiSystem::Current().MarkLayoutRootForRebuild(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (layoutRoot) Lay(*layoutRoot);
}

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
    if (executing == CanvasUpdate::Layout && m_root) Lay(*m_root);
}

void LayoutRebuilder::LayoutComplete() {
    m_root = nullptr;
    m_queued = false;
}

void LayoutRebuilder::Queue(RectTransform& root) {
    m_root = &root;
    m_queued = true;
}

void LayoutRebuilder::Lay(RectTransform& root) {
    PerformLayoutCalculation(&root, &ILayoutElement::CalculateLayoutInputHorizontal);
    PerformLayoutControl(&root, &ILayoutController::SetLayoutHorizontal);
    PerformLayoutCalculation(&root, &ILayoutElement::CalculateLayoutInputVertical);
    PerformLayoutControl(&root, &ILayoutController::SetLayoutVertical);
}

void LayoutRebuilder::PerformLayoutCalculation(RectTransform* rect, void (ILayoutElement::*calculate)()) {
    if (!rect) return;
    // A rect without layout elements or a group ends the walk: what lies below it is laid out by
    // roots of its own.
    const GameObject& object = *rect->gameObject();
    bool hasGroup = false;
    ForEachComponent<ILayoutGroup>(object, [&](ILayoutGroup&) { hasGroup = true; });
    if (!hasGroup && !HasActiveComponent<ILayoutElement>(object)) return;
    // Children first: a parent's sizes are made of its children's. By index, in case a layout
    // component changes the children.
    for (std::size_t i = 0; i < rect->childRects().size(); ++i)
        PerformLayoutCalculation(rect->childRects()[i], calculate);
    ForEachActiveComponent<ILayoutElement>(object, [&](ILayoutElement& element) { (element.*calculate)(); });
}

void LayoutRebuilder::PerformLayoutControl(RectTransform* rect, void (ILayoutController::*control)()) {
    if (!rect || !HasActiveComponent<ILayoutController>(*rect->gameObject())) return;
    // Parents first, as children are sized by them; on one object the controllers that size their own
    // rect come before those that place the children in it.
    for (bool selfControllers : {true, false}) {
        ForEachActiveComponent<ILayoutController>(*rect->gameObject(), [&](ILayoutController& controller) {
            if ((dynamic_cast<ILayoutSelfController*>(&controller) != nullptr) == selfControllers)
                (controller.*control)();
        });
    }
    for (std::size_t i = 0; i < rect->childRects().size(); ++i)
        PerformLayoutControl(rect->childRects()[i], control);
}

}  // namespace engine
