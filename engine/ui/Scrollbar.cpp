/*
 * Places a handle inside its parent rect by its anchors to show a value from 0 to 1, and turns a
 * left-button drag back into such a value. OnBeginDrag stores where the handle was taken, and
 * OnDrag needs that offset to work out the value it passes to Set. The stored value stays
 * unrounded; value() gives the snapped one, which both the handle and the listeners get.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VectorAxis.h"

namespace engine {

void Scrollbar::SetHandleRect(RectTransform* handle) {
    m_handleRect = handle;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    if (direction == m_direction) return;
    m_direction = direction;
    UpdateVisuals();
}

// With 5 steps there are 4 gaps, so a stored 0.4 becomes round(1.6) / 4 = 0.5. At 0 or 1 steps the
// stored value is returned as it is, which also keeps the divisor above zero.
float Scrollbar::value() const {
    if (m_numberOfSteps <= 1) return m_value;
    float steps = static_cast<float>(m_numberOfSteps - 1);
    return std::round(m_value * steps) / steps;
}

void Scrollbar::SetSize(float size) {
    size = Mathf::Clamp01(size);
    if (size == m_size) return;
    m_size = size;
    UpdateVisuals();
}

// The stored value is left alone, but a new step count can change what it rounds to, so listeners
// hear of it here too.
void Scrollbar::SetNumberOfSteps(int steps) {
    float before = value();
    m_numberOfSteps = steps < 0 ? 0 : steps;
    if (value() == before) return;
    UpdateVisuals();
    m_onValueChanged.Raise(value());
}

// Compares snapped values: a move within one step is stored, but neither redraws nor raises the
// event.
void Scrollbar::Set(float value, bool notify) {
    float before = this->value();
    m_value = Mathf::Clamp01(value);
    if (this->value() == before) return;
    UpdateVisuals();
    if (notify) m_onValueChanged.Raise(this->value());
}

RectTransform* Scrollbar::Track() const {
    return m_handleRect ? m_handleRect->parentRectTransform() : nullptr;
}

void Scrollbar::UpdateVisuals() {
    // Released before the early return, so a handle that was replaced or taken away is no longer
    // driven.
    m_tracker.Clear();
    if (!m_handleRect || !Track()) return;
    int axis = Axis();
    m_tracker.Add(m_handleRect.get(), DrivenTransformProperties::Anchors);
    Vector2 anchorMin = Vector2::zero();
    Vector2 anchorMax = Vector2::one();
    // The value runs over the part of the track the handle leaves free, so the handle ends flush
    // at 1. With size 0.2 and value 0.25, movement is 0.2: anchors 0.2 to 0.4, or 0.6 to 0.8 when
    // reversed.
    float movement = value() * (1.0f - m_size);
    SetAxis(anchorMin, axis, Reversed() ? 1.0f - movement - m_size : movement);
    SetAxis(anchorMax, axis, Reversed() ? 1.0f - movement : movement + m_size);
    m_handleRect->SetAnchorMin(anchorMin);
    m_handleRect->SetAnchorMax(anchorMax);
}

// Track() is null without a handle, so passing this check lets the drag methods use both.
bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left &&
           Track();
}

void Scrollbar::OnBeginDrag(const PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    m_grabOffset = Vector2::zero();
    // A drag that began on the handle keeps the handle where it was taken; one on the track centres it.
    Vector2 pressed = eventData.pointerPressRaycast.screenPosition;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(m_handleRect.get(), pressed,
                                                           eventData.pressEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(m_handleRect.get(), pressed,
                                                                 eventData.pressEventCamera(), local))
        m_grabOffset = local - m_handleRect->rect().center();
}

void Scrollbar::OnDrag(const PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    RectTransform* track = Track();
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position,
                                                                  eventData.pressEventCamera(), cursor))
        return;
    int axis = Axis();
    Rect trackRect = track->rect();
    // Where the handle's lower edge would be, from the track's lower edge.
    Vector2 handleCentre = cursor - m_grabOffset - trackRect.position();
    // Without sizeDelta this is the length the anchors span, the part m_size describes.
    float handleLength = AxisOf(m_handleRect->rect().size(), axis) - AxisOf(m_handleRect->sizeDelta(), axis);
    float lowerEdge = AxisOf(handleCentre, axis) - handleLength * 0.5f;
    // On a track 200 long with size 0.2 the room is 160, so a lower edge at 80 gives 0.5. A handle
    // as long as the track leaves no room to divide by.
    float room = AxisOf(trackRect.size(), axis) * (1.0f - m_size);
    if (room <= 0.0f) return;
    float along = Mathf::Clamp01(lowerEdge / room);
    SetValue(Reversed() ? 1.0f - along : along);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::OnDisable() {
    m_tracker.Clear();
    Selectable::OnDisable();
}

}  // namespace engine
