#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/ILayoutSelfController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool Takes(Component* component) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <typename Interface>
bool HasActive(const RectTransform& rect) {
    const GameObject* object = rect.gameObject();
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (dynamic_cast<Interface*>(component) && Takes(component)) return true;
    }
    return false;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    RectTransform* root = rect;
    for (RectTransform* parent = rect->parentRectTransform(); parent && HasActive<ILayoutGroup>(*parent);
         parent = parent->parentRectTransform())
        root = parent;
    if (root == rect && !HasActive<ILayoutController>(*rect)) return;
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
    if (!HasActive<ILayoutElement>(*rect) && !rect->GetComponent<ILayoutGroup>()) return;
    // Children first: a parent's sizes are made of its children's.
    for (int i = 0; i < rect->childCount(); ++i)
        PerformLayoutCalculation(dynamic_cast<RectTransform*>(rect->GetChild(i)), calculate);
    const GameObject* object = rect->gameObject();
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (auto* element = dynamic_cast<ILayoutElement*>(component); element && Takes(component))
            (element->*calculate)();
    }
}

void LayoutRebuilder::PerformLayoutControl(RectTransform* rect, void (ILayoutController::*control)()) {
    if (!rect || !HasActive<ILayoutController>(*rect)) return;
    const GameObject* object = rect->gameObject();
    // Parents first, as children are sized by them; on one object the controllers that size their own
    // rect come before those that place the children in it.
    for (bool selfControllers : {true, false}) {
        for (std::size_t i = 0; i < object->componentCount(); ++i) {
            Component* component = object->GetComponentAt(i);
            auto* controller = dynamic_cast<ILayoutController*>(component);
            if (!controller || !Takes(component)) continue;
            if ((dynamic_cast<ILayoutSelfController*>(component) != nullptr) == selfControllers)
                (controller->*control)();
        }
    }
    for (int i = 0; i < rect->childCount(); ++i)
        PerformLayoutControl(dynamic_cast<RectTransform*>(rect->GetChild(i)), control);
}

}  // namespace engine
