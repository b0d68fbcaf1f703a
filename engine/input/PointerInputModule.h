#pragma once
#include <map>
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class EventSystem;

// Turns the presses, moves and releases of each finger and mouse button into the handler calls of
// the pointer events, through the raycasts and the drag threshold of its event system:
// - press: pointer down on the hit object's handler (else the press goes to its click handler),
//   then initialize-potential-drag on its drag handler;
// - move of a pressed pointer: begin-drag once it is pixelDragThreshold from the press, then drag on
//   every move; when the drag goes to another object than the press, that object gets its pointer up
//   at once. The press and drag objects keep the pointer wherever it goes (pointer capture);
// - release: pointer up to the press object, click when released over it with no drag since the
//   press, then end-drag to the drag object;
// - wheel: scroll on the handler under the mouse.
class PointerInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    explicit PointerInputModule(EventSystem& eventSystem) : m_eventSystem(eventSystem) {}

    void Process(const InputEvents::Event& event);
    // The pointer's latest data, or null for a finger or mouse button never used.
    const PointerEventData* Find(int pointerId) const;
    // Forgets every pointer without telling any handler.
    void Clear() { m_pointers.clear(); }

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
    };

    Pointer& MousePointer(int button);
    // Moves the pointer to `position` and raycasts there.
    void MoveTo(Pointer& pointer, Vector2 position);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer);
    void MouseMove(Vector2 position);
    void Scroll(Vector2 delta);

    EventSystem& m_eventSystem;
    std::map<int, Pointer> m_pointers;  // a map keeps a pointer's place while handlers run
    std::vector<RaycastResult> m_hits;
    Vector2 m_mousePosition;
};

}  // namespace engine
