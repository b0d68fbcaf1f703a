/*
 * Scrolls a content rectangle inside a view from drags, wheel turns and set positions, with a
 * rubber band and a glide. The input handlers move the content at once; LateUpdate then springs or
 * glides it when it is not held, measures the drag speed and reports changes. The calculations
 * rest on two boxes in the view's local space, the view's and the content's. UpdateBounds
 * refreshes them and has to run before an offset or a normalized position is worked out from them.
 */
#include "ui/scroll/CustomScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VectorAxis.h"
#include "ui/scroll/ScrollMotion.h"

namespace KelvoGame {
namespace {

using engine::Bounds;
using engine::PointerEventData;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

float Of(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

bool IsLeft(const PointerEventData& data) {
    return data.button == PointerEventData::InputButton::Left;
}

}  // namespace

Bounds CustomScrollRect::BoxOf(const engine::Rect& rect) {
    return Bounds({rect.center().x, rect.center().y, 0.0f}, {rect.size().x, rect.size().y, 0.0f});
}

RectTransform* CustomScrollRect::viewRect() {
    // Without a viewport this object's own rectangle is the view. The choice is cached, so a
    // different m_Viewport is not looked at while m_ViewRect is set.
    if (!m_ViewRect) m_ViewRect = m_Viewport ? m_Viewport.get() : rectTransform();
    return m_ViewRect.get();
}

bool CustomScrollRect::IsActive() const {
    // Having content is part of being active, so the input handlers can use m_Content after this
    // one test.
    return UIBehaviour::IsActive() && m_Content;
}

float CustomScrollRect::RubberDelta(float overStretching, float viewSize) {
    // The further the pull, the less the content follows, and it never gets a full view size past
    // the end. With a view of 400, an overstretch of 100 gives (1 - 1 / 1.1375) * 400, about 48.
    // viewSize is a divisor and must be above zero.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           engine::Mathf::Sign(overStretching);
}

void CustomScrollRect::OnEnable() {
    UIBehaviour::OnEnable();
    engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    Connect(m_HorizontalScrollbar.get(), 0);
    Connect(m_VerticalScrollbar.get(), 1);
    SetDirty();
}

void CustomScrollRect::OnDisable() {
    engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    Disconnect(m_HorizontalScrollbar.get(), 0);
    Disconnect(m_VerticalScrollbar.get(), 1);
    // The next enable has to lay out afresh before the boxes are used, and it runs ReportContent
    // once more.
    m_HasRebuiltLayout = false;
    m_Tracker.Clear();
    m_Velocity = Vector2::zero();
    engine::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::OnDisable();
}

void CustomScrollRect::Rebuild(engine::CanvasUpdate executing) {
    if (executing == engine::CanvasUpdate::Prelayout) UpdateCachedData();
    if (executing == engine::CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars(Vector2::zero());
        // Storing the laid-out state as already seen keeps the layout itself from being reported
        // as a scroll in the next LateUpdate.
        UpdatePrevData();
        if (!m_HasRebuiltLayout) ReportContent();
        m_HasRebuiltLayout = true;
    }
}

void CustomScrollRect::ReportContent() {
    if (!m_Content) {
        engine::Log::Warning("CustomScrollRect: '", name(), "' has no content; it does not scroll");
        return;
    }
    // Measured afresh because UpdateBounds has grown m_ContentBounds to at least the view's size,
    // so a comparison with that box would never find small content.
    const Vector3 contentSize = GetBounds().size();
    const Vector3 viewSize = m_ViewBounds.size();
    if ((m_Horizontal && contentSize.x < viewSize.x) || (m_Vertical && contentSize.y < viewSize.y))
        engine::Log::Info("CustomScrollRect: the content of '", name(), "' is smaller than its view (",
                          contentSize.x, " x ", contentSize.y, " in ", viewSize.x, " x ", viewSize.y,
                          "); it stays in place");
}

void CustomScrollRect::EnsureLayoutHasRebuilt() {
    // Forcing the canvases from within a layout rebuild would re-enter it, hence the second test.
    if (!m_HasRebuiltLayout && !engine::CanvasUpdateRegistry::IsRebuildingLayout())
        engine::Canvas::ForceUpdateCanvases();
}

void CustomScrollRect::OnScroll(const PointerEventData& data) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    delta.y *= -1.0f;  // a turn away from the player shows what lies above
    if (m_Vertical && !m_Horizontal) {
        // With one free axis the stronger of the two wheel directions drives it, so a sideways
        // turn also scrolls a vertical list: (5, 2) becomes (0, 5).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    const Vector2 anchored = m_Content->anchoredPosition();
    Vector2 position = anchored + delta * m_ScrollSensitivity;
    // Clamped content stops at the end at once. Elastic content may step past it, and LateUpdate
    // springs it back.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - anchored);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void CustomScrollRect::OnInitializePotentialDrag(const PointerEventData& data) {
    if (IsLeft(data)) m_Velocity = Vector2::zero();  // a touch stops a glide
}

void CustomScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!IsLeft(data) || !IsActive()) return;
    UpdateBounds();
    // Cleared first so that no point of an earlier drag remains if the conversion writes nothing.
    m_PointerStartLocalCursor = Vector2::zero();
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), data.position, data.pressEventCamera(), m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void CustomScrollRect::OnEndDrag(const PointerEventData& data) {
    // There is no IsActive test here: a drag must end even if the content went away meanwhile, or
    // LateUpdate would go on treating it as held.
    if (IsLeft(data)) m_Dragging = false;
}

void CustomScrollRect::OnDrag(const PointerEventData& data) {
    if (!IsLeft(data) || !IsActive()) return;
    Vector2 localCursor;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect(), data.position, data.pressEventCamera(), localCursor))
        return;
    UpdateBounds();
    // Worked out from the start of the drag, not from the last event, so the rubber band's
    // shortening does not add up and dragging back retraces the same path.
    Vector2 position = m_ContentStartPosition + (localCursor - m_PointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    // Puts the content exactly at the end it was pulled past; the elastic branch then lets it out
    // again by the shortened distance. The offset points back into the view, so subtracting goes
    // the way of the pull.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, m_ViewBounds.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, m_ViewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void CustomScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = m_Content->anchoredPosition();
    // A locked axis keeps its present value whatever the caller worked out. m_Content is used
    // untested here, so callers must have checked it.
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position == current) return;
    m_Content->SetAnchoredPosition(position);
    UpdateBounds();
}

void CustomScrollRect::LateUpdate() {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateScrollbarVisibility();
    UpdateBounds();
    const float dt = engine::Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    MoveAfterRelease(offset, true, dt);
    // Must come before ReportChange, which overwrites the m_PrevPosition that the speed is
    // measured from.
    if (m_Dragging && m_Inertia) TrackDragVelocity(dt, engine::Mathf::Infinity);
    ReportChange(offset);
}

void CustomScrollRect::MoveAfterRelease(Vector2 offset, bool glide, float dt) {
    if (m_Dragging || (offset == Vector2::zero() && m_Velocity == Vector2::zero())) return;
    const Vector2 anchored = m_Content->anchoredPosition();
    const bool elastic = m_MovementType == MovementType::Elastic;
    const bool inertia = glide && m_Inertia;
    Vector2 position;
    // Each axis is released on its own: one that is past its end springs back while the other may
    // still glide. Passing `glide` as false turns inertia off for this call only.
    position.x = ScrollMotion::Release(anchored.x, offset.x, m_Velocity.x, elastic && offset.x != 0.0f,
                                       inertia, m_Elasticity, m_DecelerationRate, dt);
    position.y = ScrollMotion::Release(anchored.y, offset.y, m_Velocity.y, elastic && offset.y != 0.0f,
                                       inertia, m_Elasticity, m_DecelerationRate, dt);
    // With no velocity left at this point the content is not written, even if the offset is not
    // zero.
    if (m_Velocity == Vector2::zero()) return;
    // A glide step may overshoot, so clamped content is cut back to the end before it is placed.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - anchored);
    SetContentAnchoredPosition(position);
}

void CustomScrollRect::TrackDragVelocity(float dt, float maxSpeed) {
    m_Velocity =
        ScrollMotion::DragVelocity(m_Velocity, m_Content->anchoredPosition() - m_PrevPosition, dt, maxSpeed);
}

void CustomScrollRect::ReportChange(Vector2 offset) {
    if (m_ViewBounds == m_PrevViewBounds && m_ContentBounds == m_PrevContentBounds &&
        m_Content->anchoredPosition() == m_PrevPosition)
        return;
    UpdateScrollbars(offset);
    // Listeners run before the state is stored, so a move they make through SetNormalizedPosition
    // counts as already reported and raises no further event next frame.
    m_OnValueChanged.Raise(normalizedPosition());
    UpdatePrevData();
}

void CustomScrollRect::UpdatePrevData() {
    m_PrevPosition = m_Content ? m_Content->anchoredPosition() : Vector2::zero();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

Vector2 CustomScrollRect::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void CustomScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

float CustomScrollRect::horizontalNormalizedPosition() {
    return NormalizedPosition(0);
}

float CustomScrollRect::verticalNormalizedPosition() {
    return NormalizedPosition(1);
}

float CustomScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    return ScrollMotion::NormalizedPosition(m_ContentBounds, m_ViewBounds, axis);
}

void CustomScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = Of(m_ContentBounds.size(), axis) - Of(m_ViewBounds.size(), axis);
    // At 0 the lower edges of content and view meet, at 1 the upper ones. With a view from -200 to
    // 200 and content 1000 high, 600 is hidden, and 0.25 puts the content's lower edge at -200 -
    // 150 = -350. The value is not limited to 0..1.
    const float contentMin = Of(m_ViewBounds.min(), axis) - value * hidden;
    Vector3 local = m_Content->localPosition();
    const float current = axis == 0 ? local.x : local.y;
    const float moved = current + contentMin - Of(m_ContentBounds.min(), axis);
    // A difference of up to 0.01 counts as being there already: nothing is written and the
    // velocity is kept.
    if (std::fabs(current - moved) <= 0.01f) return;
    (axis == 0 ? local.x : local.y) = moved;
    m_Content->SetLocalPosition(local);
    // Otherwise a glide still under way would carry the content off the position just set.
    engine::SetAxis(m_Velocity, axis, 0.0f);
    UpdateBounds();
}

void CustomScrollRect::UpdateBounds() {
    if (RectTransform* view = viewRect()) m_ViewBounds = BoxOf(view->rect());
    m_ContentBounds = GetBounds();
    if (!m_Content) return;
    // A content smaller than the view counts as large as the view, placed by its pivot.
    Vector3 size = m_ContentBounds.size();
    Vector3 centre = m_ContentBounds.center;
    const Vector2 pivot = m_Content->pivot();
    // Growing the box about the pivot keeps the pivot's edge in place. Content 400 high in a view
    // of 600 with pivot y = 1 has an excess of 200: the centre drops by 100 and the half height
    // grows by 100, so the top edge stays and only the bottom moves.
    const Vector3 excess = m_ViewBounds.size() - size;
    if (excess.x > 0.0f) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = m_ViewBounds.size().x;
    }
    if (excess.y > 0.0f) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = m_ViewBounds.size().y;
    }
    m_ContentBounds = Bounds(centre, size);
}

Bounds CustomScrollRect::GetBounds() {
    RectTransform* view = viewRect();
    if (!m_Content || !view) return Bounds();
    // Taking world corners into the view's space covers scaled or rotated content too: the result
    // is the upright box around the four transformed corners.
    m_Content->GetWorldCorners(m_Corners);
    constexpr float kMax = std::numeric_limits<float>::max();
    Vector3 lo{kMax, kMax, kMax};
    Vector3 hi{-kMax, -kMax, -kMax};
    for (const Vector3& corner : m_Corners) {
        const Vector3 p = view->InverseTransformPoint(corner);
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
    }
    Bounds bounds(lo, Vector3::zero());
    bounds.Encapsulate(hi);
    return bounds;
}

Vector2 CustomScrollRect::CalculateOffset(Vector2 delta) const {
    // Unrestricted content has no ends, so nothing ever pulls it back. Otherwise the result is the
    // shift that would bring the content back into range after moving by `delta`, judged from the
    // stored boxes.
    if (m_MovementType == MovementType::Unrestricted) return Vector2::zero();
    return ScrollMotion::OffsetIntoView(m_ContentBounds, m_ViewBounds, delta, m_Horizontal, m_Vertical);
}

}  // namespace KelvoGame
