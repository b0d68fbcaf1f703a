/*
 * Turns the children into a row of view-sized pages and fits the content around them. The
 * horizontal input pass drops and hides what is not a page and writes the view's size into the
 * rest; the layout passes then take the preferred size worked out from those pages, so input has
 * to run before layout on each axis.
 */
#include "ui/scroll/HorizontalPageLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/scroll/PageViewItem.h"

namespace KelvoGame {

void HorizontalPageLayoutGroup::CalculateLayoutInputHorizontal() {
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    const engine::RectTransform* self = rectTransform();
    const engine::RectTransform* view = self ? self->parentRectTransform() : nullptr;
    const engine::Vector2 pageSize = view ? view->rect().size() : engine::Vector2::zero();
    std::vector<engine::RectTransform*>& children = rectChildren();
    std::erase_if(children, [](engine::RectTransform* child) {
        if (child->GetComponent<PageViewItem>()) return false;
        child->gameObject()->SetActive(false);
        return true;
    });
    // The filter above guarantees the component, so it is used unchecked. Heights are set here
    // too, ready for the vertical input pass.
    for (engine::RectTransform* child : children) {
        PageViewItem* page = child->GetComponent<PageViewItem>();
        page->SetMinWidth(pageSize.x);
        page->SetPreferredWidth(pageSize.x);
        page->SetMinHeight(pageSize.y);
        page->SetPreferredHeight(pageSize.y);
        page->SetFlexibleWidth(1.0f);
        page->SetFlexibleHeight(1.0f);
    }
    CalcAlongAxis(0, false);
}

void HorizontalPageLayoutGroup::FitAndPlace(int axis) {
    engine::RectTransform* self = rectTransform();
    if (!self) return;
    tracker().Add(self, axis == 0 ? engine::DrivenTransformProperties::SizeDeltaX
                                  : engine::DrivenTransformProperties::SizeDeltaY);
    // Three pages 400 wide, without padding or spacing, make the content 1200 wide.
    self->SetSizeWithCurrentAnchors(
        axis == 0 ? engine::RectTransform::Axis::Horizontal : engine::RectTransform::Axis::Vertical,
        axis == 0 ? preferredWidth() : preferredHeight());
    SetChildrenAlongAxis(axis, false);
}

}  // namespace KelvoGame
