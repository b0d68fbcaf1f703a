#pragma once
#include <array>

#include "engine/input/PointerEvents.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"

namespace KelvoGame {

// The game's scroll view: moves one child rect, the content, inside a view rect under the player's
// drag and the mouse wheel. Past an edge the content is held (Clamped), pulled against a rubber band
// that springs back (Elastic) or left free (Unrestricted); after a release it glides on and slows
// down. Its place is reported as a normalised position, 0 at the left (bottom) edge and 1 at the
// right (top), through onValueChanged on every frame it moved. Optional scrollbars show and set that
// place; an auto-hiding bar can give its room back to the view (CustomScrollRectLayout.cpp).
//
// All positions are the content's anchored position unless said otherwise; the boxes are in the
// view rect's own coordinates.
class CustomScrollRect : public engine::UIBehaviour,
                         public engine::IInitializePotentialDragHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IScrollHandler,
                         public engine::ICanvasElement,
                         public engine::ILayoutElement,
                         public engine::ILayoutGroup {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    using ScrollRectEvent = engine::Event<engine::Vector2>;

    engine::RectTransform* content() const { return m_Content.get(); }
    void SetContent(engine::RectTransform* content) { m_Content = content; }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    // Seconds the spring takes to pull the content back (Elastic).
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float elasticity) { m_Elasticity = elasticity; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    // The part of the glide speed kept after one second.
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_ScrollSensitivity = sensitivity; }
    engine::RectTransform* viewport() const { return m_Viewport.get(); }
    void SetViewport(engine::RectTransform* viewport);
    engine::Scrollbar* horizontalScrollbar() const { return m_HorizontalScrollbar.get(); }
    void SetHorizontalScrollbar(engine::Scrollbar* scrollbar);
    engine::Scrollbar* verticalScrollbar() const { return m_VerticalScrollbar.get(); }
    void SetVerticalScrollbar(engine::Scrollbar* scrollbar);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return m_HorizontalScrollbarVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility);
    ScrollbarVisibility verticalScrollbarVisibility() const { return m_VerticalScrollbarVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility visibility);
    float horizontalScrollbarSpacing() const { return m_HorizontalScrollbarSpacing; }
    void SetHorizontalScrollbarSpacing(float spacing);
    float verticalScrollbarSpacing() const { return m_VerticalScrollbarSpacing; }
    void SetVerticalScrollbarSpacing(float spacing);
    ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }
    // Content units a second.
    engine::Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(engine::Vector2 velocity) { m_Velocity = velocity; }

    // The view: the viewport when set, else this object's own rect.
    engine::RectTransform* viewRect();

    engine::Vector2 normalizedPosition();
    void SetNormalizedPosition(engine::Vector2 value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Places the content so that it shows `value` of its hidden length on `axis` (0 x, 1 y); not
    // clamped, so a value outside 0..1 puts it past the edge.
    void SetNormalizedPosition(float value, int axis);

    bool IsActive() const override;
    virtual void StopMovement() { m_Velocity = engine::Vector2::zero(); }
    // The pull-back of a content `overStretching` past the edge of a view `viewSize` long: it grows
    // with the stretch and never reaches the view's size.
    static float RubberDelta(float overStretching, float viewSize);

    void Rebuild(engine::CanvasUpdate executing) override;

    void OnScroll(const engine::PointerEventData& data) override;
    void OnInitializePotentialDrag(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;

    // As a layout element the view has no opinion on its own size.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1.0f; }
    float preferredWidth() const override { return -1.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return -1.0f; }
    float preferredHeight() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return -1; }
    // As a layout controller it fits the view next to the scrollbars shown.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    // The spring back, the glide and the value-changed event, after every update of the frame.
    void LateUpdate() override;

    virtual void SetContentAnchoredPosition(engine::Vector2 position);
    // How far the content, moved by `delta`, would have to move back to sit in the view's range.
    virtual engine::Vector2 CalculateOffset(engine::Vector2 delta) const;

    void UpdateBounds();
    // The content's box in view coordinates, as it is (UpdateBounds pads it to the view's size).
    engine::Bounds GetBounds();
    void UpdatePrevData();
    void EnsureLayoutHasRebuilt();
    void UpdateScrollbars(engine::Vector2 offset);
    void UpdateScrollbarVisibility();
    // Raises the value-changed event and records the frame when the view, the content or its place changed.
    void ReportChange(engine::Vector2 offset);
    // The spring back into range and, when `glide`, the glide of a released content.
    void MoveAfterRelease(engine::Vector2 offset, bool glide, float dt);
    // The drag's speed, smoothed over about a tenth of a second; `maxSpeed` caps the measured speed.
    void TrackDragVelocity(float dt, float maxSpeed);
    bool hScrollingNeeded() const;
    bool vScrollingNeeded() const;
    void SetDirty();
    void SetDirtyCaching();

    engine::Ref<engine::RectTransform> m_Content;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;
    engine::Ref<engine::RectTransform> m_Viewport;
    engine::Ref<engine::Scrollbar> m_HorizontalScrollbar;
    engine::Ref<engine::Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0.0f;
    float m_VerticalScrollbarSpacing = 0.0f;
    ScrollRectEvent m_OnValueChanged;

    engine::Vector2 m_PointerStartLocalCursor;
    engine::Vector2 m_ContentStartPosition;
    engine::Ref<engine::RectTransform> m_ViewRect;
    engine::Bounds m_ContentBounds;
    engine::Bounds m_ViewBounds;
    engine::Vector2 m_Velocity;
    bool m_Dragging = false;
    engine::Vector2 m_PrevPosition;
    engine::Bounds m_PrevContentBounds;
    engine::Bounds m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    bool m_HSliderExpand = false;
    bool m_VSliderExpand = false;
    float m_HSliderHeight = 0.0f;
    float m_VSliderWidth = 0.0f;
    engine::Ref<engine::RectTransform> m_HorizontalScrollbarRect;
    engine::Ref<engine::RectTransform> m_VerticalScrollbarRect;
    engine::DrivenRectTransformTracker m_Tracker;
    std::array<engine::Vector3, 4> m_Corners;

private:
    static engine::Bounds BoxOf(const engine::Rect& rect);
    // Tells once per enabling what keeps the view from scrolling: no content, or one smaller than the view.
    void ReportContent();
    void UpdateCachedData();
    void UpdateScrollbarLayout();
    // The view and content boxes measured again after the layout moved the view.
    void MeasureBoxes();
    void Connect(engine::Scrollbar* bar, int axis);
    void Disconnect(engine::Scrollbar* bar, int axis);
    float NormalizedPosition(int axis);
};

}  // namespace KelvoGame
