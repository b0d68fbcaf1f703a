/*
 * Runs a press, drag and release state machine for each pointer. A press, move or release goes
 * through MoveTo first, which refreshes position, delta and top hit, and then through Press, Drag
 * or Release, which work from those values; the other order would act on the previous position.
 * Fingers and mouse buttons share one map, the buttons under negative ids. Handlers are called in
 * the middle of these steps, so the order of calls and state changes is visible to them.
 */
#include "engine/input/PointerInputModule.h"

#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEvents.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

constexpr float kDoubleClickTime = 0.3f;  // seconds between presses that count as one multi-click
constexpr int kMouseButtons = 3;

int MouseId(int button) {
    // Button 0 gives -1, 1 gives -2 and 2 gives -3, in step with the kMouse ids of the class.
    return -1 - button;
}

// The press is over: its object no longer hears this pointer, and is remembered for click counts.
void EndPress(PointerEventData& data) {
    // When Drag has already ended the press, the second call, from Release, finds no press object
    // and must leave lastPress as it is.
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
}

}  // namespace

const PointerEventData* PointerInputModule::Find(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second.data;
}

void PointerInputModule::Process(const InputEvents::Event& event) {
    using Type = InputEvents::Type;
    switch (event.type) {
        case Type::TouchDown: {
            Pointer& pointer = m_pointers[event.id];
            // Runs before MoveTo, so the old press ends at its last known position and not where
            // the new touch lands.
            if (pointer.pressed) Release(pointer);  // its release was lost
            pointer.data.pointerId = event.id;
            MoveTo(pointer, event.position);
            Press(pointer);
            break;
        }
        case Type::TouchMove:
            if (auto it = m_pointers.find(event.id); it != m_pointers.end() && it->second.pressed) {
                MoveTo(it->second, event.position);
                Drag(it->second);
            }
            break;
        case Type::TouchUp:
            if (auto it = m_pointers.find(event.id); it != m_pointers.end() && it->second.pressed) {
                MoveTo(it->second, event.position);
                Release(it->second);
                // A lifted finger is over nothing; its data stays for the click count of its next tap.
                it->second.data.pointerCurrentRaycast.Clear();
            }
            break;
        case Type::MouseDown:
        case Type::MouseUp: {
            if (event.id < 0 || event.id >= kMouseButtons) break;
            m_mousePosition = event.position;
            Pointer& pointer = MousePointer(event.id);
            MoveTo(pointer, event.position);
            // A second down with no up in between closes the first press here; an up for a button
            // that is not pressed only moves its pointer.
            if (pointer.pressed) Release(pointer);
            if (event.type == Type::MouseDown) Press(pointer);
            break;
        }
        case Type::MouseMove:
            MouseMove(event.position);
            break;
        case Type::Scroll:
            Scroll(event.scrollDelta);
            break;
        case Type::KeyDown:
        case Type::KeyUp:
            break;
    }
}

PointerInputModule::Pointer& PointerInputModule::MousePointer(int button) {
    int id = MouseId(button);
    // An existing pointer is left alone. A new one starts at the latest mouse position, so its
    // first delta is not a jump from elsewhere.
    auto [it, added] = m_pointers.try_emplace(id);
    if (added) {
        it->second.data.pointerId = id;
        it->second.data.button = static_cast<PointerEventData::InputButton>(button);
        it->second.data.position = m_mousePosition;
    }
    return it->second;
}

void PointerInputModule::MoveTo(Pointer& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    m_eventSystem.RaycastAll(data, m_hits);
    // Without hits the result is reset, or the object hit last time would still seem to be under
    // the pointer.
    data.pointerCurrentRaycast = m_hits.empty() ? RaycastResult{} : m_hits.front();
}

void PointerInputModule::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    pointer.pressed = true;
    data.eligibleForClick = true;
    // MoveTo has just stored the jump from where this pointer was last seen, perhaps a finger's
    // previous tap; the press handlers should not take that for movement.
    data.delta = Vector2::zero();
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    // With no down handler the click handler's object takes the press, so Release can match it
    // with the one it looks up.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    float now = Time::unscaledTime();
    // Reads the previous press's object and time, so clickTime may change only afterwards. Presses
    // on one object at 1.0, 1.2 and 1.4 s count 1, 2 and 3; another at 1.8 s starts again at 1, as
    // does a press that no object takes.
    bool again = pressed && data.lastPress == pressed && now - data.clickTime < kDoubleClickTime;
    data.clickCount = again ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;

    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    ExecuteEvents::Execute(data.pointerDrag.get(), data,
                           &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerInputModule::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    // Without a drag object the code below never runs, so such a press can still click however far
    // the pointer strays.
    if (!pointer.pressed || !data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(m_eventSystem.pixelDragThreshold());
        // Measured from the press, not from the last move, so slow drags add up. With a threshold
        // of 10, an offset of (6, 8) gives 100, which is not below 100, and the drag begins.
        if ((data.position - data.pressPosition).sqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
        // Set after the call, so the begin-drag handler still sees dragging as false and the click
        // as possible.
        data.dragging = true;
        data.eligibleForClick = false;
    }
    // A drag taken by another object ends that object's press now.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        EndPress(data);
    }
    ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void PointerInputModule::Release(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    pointer.pressed = false;
    ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    // Looked up from what is under the pointer now, so pressing one child of a button and
    // releasing over another still clicks when the button itself took the press.
    GameObject* clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.get());
    if (data.eligibleForClick && data.pointerPress && data.pointerPress == clickHandler)
        ExecuteEvents::Execute(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    data.eligibleForClick = false;
    // Comes before end-drag, whose handler therefore finds pointerPress empty while dragging and
    // pointerDrag are still set.
    EndPress(data);
    if (data.dragging) ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void PointerInputModule::MouseMove(Vector2 position) {
    m_mousePosition = position;
    // The primary button's pointer follows the mouse even while up, so hovering is known.
    MousePointer(0);
    for (int button = 0; button < kMouseButtons; ++button) {
        auto it = m_pointers.find(MouseId(button));
        if (it == m_pointers.end()) continue;
        MoveTo(it->second, position);
        Drag(it->second);
    }
}

void PointerInputModule::Scroll(Vector2 delta) {
    Pointer& pointer = MousePointer(0);
    // Raycasts afresh, since the objects under a resting mouse may have changed since its last
    // event.
    MoveTo(pointer, m_mousePosition);
    pointer.data.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy(pointer.data.pointerCurrentRaycast.gameObject.get(), pointer.data,
                                    &IScrollHandler::OnScroll);
    // The turn belongs to this one call; left in place, later handlers of this pointer would see
    // IsScrolling as true.
    pointer.data.scrollDelta = Vector2::zero();
}

}  // namespace engine
