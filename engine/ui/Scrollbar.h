#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A bar with a handle that shows and sets a value from 0 to 1. The handle (a child rect of the
// bar's track) is `size` of the track long and sits `value` of the way along the rest of it, by its
// anchors; dragging it sets the value. onValueChanged fires on every change, from a drag or from code.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* handleRect() const { return m_handleRect.get(); }
    void SetHandleRect(RectTransform* handle);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction direction);
    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The handle's length as a part of the track, 0 to 1.
    float size() const { return m_size; }
    void SetSize(float size);
    // Values the handle snaps to when above 1 (2 is just the two ends); 0 for any value.
    int numberOfSteps() const { return m_numberOfSteps; }
    void SetNumberOfSteps(int steps);
    Event<float>& onValueChanged() { return m_onValueChanged; }

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    RectTransform* Track() const;
    int Axis() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_value = 0.0f;
    float m_size = 0.2f;
    int m_numberOfSteps = 0;
    Event<float> m_onValueChanged;
    DrivenRectTransformTracker m_tracker;
    Vector2 m_grabOffset;  // where in the handle the drag took it, from its centre
};

}  // namespace engine
