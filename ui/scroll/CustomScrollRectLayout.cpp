// The scroll view's scrollbars and its part in the UI layout: the bars show and set the place, an
// auto-hiding bar shows only while its axis needs scrolling, and one that expands the viewport hands
// its room to the view while hidden.
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "ui/scroll/CustomScrollRect.h"

namespace KelvoGame {
namespace {

using engine::DrivenTransformProperties;
using engine::RectTransform;
using engine::Vector2;

// Indexed by axis, 0 for x and 1 for y. Connect and Disconnect both take the pointer from here, so
// what is unsubscribed is exactly what was subscribed.
void (CustomScrollRect::*const kListeners[2])(float) = {&CustomScrollRect::SetHorizontalNormalizedPosition,
                                                        &CustomScrollRect::SetVerticalNormalizedPosition};

// The handle's length as a share of its track. A view of 200 over a content of 800 gives 0.25;
// pulled 100 past the edge it gives (200 - 100) / 800 = 0.125, so the handle shrinks with the
// stretch. A content shorter than the view is cut to 1, and an empty one returns 1 before the
// division.
float HandleSize(float viewSize, float offset, float contentSize) {
    if (contentSize <= 0.0f) return 1.0f;
    return engine::Mathf::Clamp01((viewSize - std::fabs(offset)) / contentSize);
}

}  // namespace

void CustomScrollRect::SetViewport(RectTransform* viewport) {
    m_Viewport = viewport;
    m_ViewRect = nullptr;  // the cache follows the new view
    SetDirtyCaching();
}

void CustomScrollRect::SetHorizontalScrollbar(engine::Scrollbar* scrollbar) {
    // The old bar has to be released before the field is overwritten; afterwards nothing here
    // would reach it, and its moves would go on scrolling this view.
    Disconnect(m_HorizontalScrollbar.get(), 0);
    m_HorizontalScrollbar = scrollbar;
    Connect(scrollbar, 0);
    SetDirtyCaching();
}

void CustomScrollRect::SetVerticalScrollbar(engine::Scrollbar* scrollbar) {
    Disconnect(m_VerticalScrollbar.get(), 1);
    m_VerticalScrollbar = scrollbar;
    Connect(scrollbar, 1);
    SetDirtyCaching();
}

void CustomScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility) {
    m_HorizontalScrollbarVisibility = visibility;
    // UpdateCachedData derives the expand flags from the visibility, so the view also registers
    // itself for a canvas rebuild instead of only marking its layout.
    SetDirtyCaching();
}

void CustomScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility visibility) {
    m_VerticalScrollbarVisibility = visibility;
    SetDirtyCaching();
}

void CustomScrollRect::SetHorizontalScrollbarSpacing(float spacing) {
    m_HorizontalScrollbarSpacing = spacing;
    // The layout passes read the spacing straight from the field and no cached value depends on
    // it, so marking the layout is enough.
    SetDirty();
}

void CustomScrollRect::SetVerticalScrollbarSpacing(float spacing) {
    m_VerticalScrollbarSpacing = spacing;
    SetDirty();
}

void CustomScrollRect::Connect(engine::Scrollbar* bar, int axis) {
    // Subscribing twice would scroll twice per bar move: a bar set while the view is disabled is
    // connected by the next OnEnable only.
    if (bar && isActiveAndEnabled()) bar->onValueChanged().Subscribe(this, kListeners[axis]);
}

void CustomScrollRect::Disconnect(engine::Scrollbar* bar, int axis) {
    // Unlike Connect this does not ask whether the view is enabled, so a bar can also be let go
    // while the view is off.
    if (bar) bar->onValueChanged().Unsubscribe(this, kListeners[axis]);
}

void CustomScrollRect::SetDirty() {
    if (IsActive()) engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void CustomScrollRect::SetDirtyCaching() {
    if (!IsActive()) return;
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Compares the boxes as last measured, so the answer is only as fresh as the latest MeasureBoxes
// or UpdateBounds. The 0.01 of slack keeps rounding from showing a bar: a content of 300.005 in a
// view of 300 still fits.
bool CustomScrollRect::hScrollingNeeded() const {
    return m_ContentBounds.size().x > m_ViewBounds.size().x + 0.01f;
}

bool CustomScrollRect::vScrollingNeeded() const {
    return m_ContentBounds.size().y > m_ViewBounds.size().y + 0.01f;
}

// The bars follow the content without telling their listeners: a bar clamps its value to 0..1, and
// hearing that back would pull an elastic content out of its stretch and stop its glide.
void CustomScrollRect::UpdateScrollbars(Vector2 offset) {
    if (engine::Scrollbar* bar = m_HorizontalScrollbar.get()) {
        bar->SetSize(HandleSize(m_ViewBounds.size().x, offset.x, m_ContentBounds.size().x));
        bar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (engine::Scrollbar* bar = m_VerticalScrollbar.get()) {
        bar->SetSize(HandleSize(m_ViewBounds.size().y, offset.y, m_ContentBounds.size().y));
        bar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

// Both auto-hide modes switch the bar's object here; a permanent bar is left as it is. The state
// is compared first, so SetActive is called only on a real change and not every time this runs.
void CustomScrollRect::UpdateScrollbarVisibility() {
    auto update = [](engine::Scrollbar* bar, ScrollbarVisibility visibility, bool needed) {
        if (!bar || visibility == ScrollbarVisibility::Permanent) return;
        if (bar->gameObject()->activeSelf() != needed) bar->gameObject()->SetActive(needed);
    };
    update(m_VerticalScrollbar.get(), m_VerticalScrollbarVisibility, vScrollingNeeded());
    update(m_HorizontalScrollbar.get(), m_HorizontalScrollbarVisibility, hScrollingNeeded());
}

void CustomScrollRect::UpdateCachedData() {
    engine::Transform* self = transform();
    m_HorizontalScrollbarRect = m_HorizontalScrollbar ? m_HorizontalScrollbar->rectTransform() : nullptr;
    m_VerticalScrollbarRect = m_VerticalScrollbar ? m_VerticalScrollbar->rectTransform() : nullptr;
    // Only a view and bars side by side under this object can trade room.
    RectTransform* view = viewRect();
    // Without a viewport the view is this object's own rect, which is not its own child, so
    // neither bar can expand it. A bar that is not set counts as a child and does not stop the
    // other one from trading room.
    const bool viewIsChild = view && view->parent() == self;
    const bool hBarIsChild = !m_HorizontalScrollbarRect || m_HorizontalScrollbarRect->parent() == self;
    const bool vBarIsChild = !m_VerticalScrollbarRect || m_VerticalScrollbarRect->parent() == self;
    const bool allAreChildren = viewIsChild && hBarIsChild && vBarIsChild;
    m_HSliderExpand = allAreChildren && m_HorizontalScrollbarRect &&
                      m_HorizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_VSliderExpand = allAreChildren && m_VerticalScrollbarRect &&
                      m_VerticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    // The thickness is read from the bar itself. UpdateScrollbarLayout stretches a bar only along
    // its length, so this side stays the bar's own and can be used as the room to take from the
    // view.
    m_HSliderHeight = m_HorizontalScrollbarRect ? m_HorizontalScrollbarRect->rect().height : 0.0f;
    m_VSliderWidth = m_VerticalScrollbarRect ? m_VerticalScrollbarRect->rect().width : 0.0f;
}

// Needs a view rect, which both callers check first. The content box is the unpadded one from
// GetBounds, so the scrolling tests compare its real size.
void CustomScrollRect::MeasureBoxes() {
    m_ViewBounds = BoxOf(viewRect()->rect());
    m_ContentBounds = GetBounds();
}

// Starts from a view that fills its parent and takes room away only for bars that prove necessary.
// Each step changes what the next one measures: with a view of 300 x 200, a content of 290 x 250
// and bars 20 thick without spacing, the height overflows, the width drops to 280, and now 290 no
// longer fits, so the horizontal bar takes its 20 as well.
void CustomScrollRect::SetLayoutHorizontal() {
    // Cleared only in this pass: the vertical pass that follows adds the bars to the same tracker,
    // and clearing there would drop the view's entry.
    m_Tracker.Clear();
    RectTransform* view = viewRect();
    if (!view) return;
    if (m_HSliderExpand || m_VSliderExpand) {
        m_Tracker.Add(view, DrivenTransformProperties::Anchors | DrivenTransformProperties::SizeDelta |
                                DrivenTransformProperties::AnchoredPosition);
        // With the anchors on the parent's corners, the size delta is the difference from the
        // parent's size: zero fills it and a negative value leaves a strip free. The later checks
        // for zero and negative deltas rely on this start.
        view->SetAnchorMin(Vector2::zero());
        view->SetAnchorMax(Vector2::one());
        view->SetSizeDelta(Vector2::zero());
        view->SetAnchoredPosition(Vector2::zero());
        // The content's size may depend on the view's width, so it is laid out again before it is
        // measured; otherwise the old width would decide whether the bars are needed.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content());
        MeasureBoxes();
    }
    if (m_VSliderExpand && vScrollingNeeded()) {
        view->SetSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content());
        MeasureBoxes();
    }
    // Only the height changes here, so the boxes are measured again without another content
    // layout. That measurement feeds the last check: a content of 310 x 190 in a view of 300 x 200
    // first needs only the horizontal bar, but the remaining height of 180 is then too small for
    // 190.
    if (m_HSliderExpand && hScrollingNeeded()) {
        view->SetSizeDelta({view->sizeDelta().x, -(m_HSliderHeight + m_HorizontalScrollbarSpacing)});
        MeasureBoxes();
    }
    // The horizontal bar took height and now the content overflows vertically as well.
    if (m_VSliderExpand && vScrollingNeeded() && view->sizeDelta().x == 0.0f && view->sizeDelta().y < 0.0f)
        view->SetSizeDelta({-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y});
}

void CustomScrollRect::SetLayoutVertical() {
    // The bars are fitted with the boxes left by the horizontal pass. The measuring afterwards
    // also picks up the width that pass may have taken in its last step, which it does not measure
    // itself.
    UpdateScrollbarLayout();
    if (viewRect()) MeasureBoxes();
}

void CustomScrollRect::UpdateScrollbarLayout() {
    // The vertical bar's expand flag governs the horizontal bar's length, since the two share a
    // corner. In a parent 300 wide, with a vertical bar of 20 and a spacing of 4, the horizontal
    // bar is 276 long while the content overflows vertically and 300 once it fits.
    if (m_VSliderExpand && m_HorizontalScrollbar) {
        RectTransform* bar = m_HorizontalScrollbarRect.get();
        m_Tracker.Add(bar, DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMaxX |
                               DrivenTransformProperties::SizeDeltaX |
                               DrivenTransformProperties::AnchoredPositionX);
        bar->SetAnchorMin({0.0f, bar->anchorMin().y});
        bar->SetAnchorMax({1.0f, bar->anchorMax().y});
        bar->SetAnchoredPosition({0.0f, bar->anchoredPosition().y});
        bar->SetSizeDelta(
            {vScrollingNeeded() ? -(m_VSliderWidth + m_VerticalScrollbarSpacing) : 0.0f, bar->sizeDelta().y});
    }
    // The same trade for the other bar: its length gives way to the horizontal bar's height, while
    // its x placement and width are not driven.
    if (m_HSliderExpand && m_VerticalScrollbar) {
        RectTransform* bar = m_VerticalScrollbarRect.get();
        m_Tracker.Add(bar, DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxY |
                               DrivenTransformProperties::SizeDeltaY |
                               DrivenTransformProperties::AnchoredPositionY);
        bar->SetAnchorMin({bar->anchorMin().x, 0.0f});
        bar->SetAnchorMax({bar->anchorMax().x, 1.0f});
        bar->SetAnchoredPosition({bar->anchoredPosition().x, 0.0f});
        bar->SetSizeDelta({bar->sizeDelta().x,
                           hScrollingNeeded() ? -(m_HSliderHeight + m_HorizontalScrollbarSpacing) : 0.0f});
    }
}

}  // namespace KelvoGame
