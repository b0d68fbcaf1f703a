#include "engine/input/InputSystem.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// A backend may queue several moves of one pointer within a frame; the pointer handlers hear
// of the last one only, as if the pointer were sampled once a frame.
bool OvertakenByNextMove(const std::vector<InputEvents::Event>& events, std::size_t i) {
    using Type = InputEvents::Type;
    const InputEvents::Event& event = events[i];
    if (i + 1 >= events.size() || (event.type != Type::TouchMove && event.type != Type::MouseMove))
        return false;
    const InputEvents::Event& next = events[i + 1];
    return next.type == event.type && next.id == event.id;
}

}  // namespace

InputSystem::InputSystem() {
    Input::Reset();
}

InputSystem::~InputSystem() {
    Input::Reset();
}

void InputSystem::OnInput() {
    m_events.TakeInto(m_frame);
    Input::BeginFrame();
    for (std::size_t i = 0; i < m_frame.size(); ++i) {
        if (OvertakenByNextMove(m_frame, i)) continue;
        Input::Apply(m_frame[i]);
        if (EventSystem* eventSystem = EventSystem::current()) eventSystem->Process(m_frame[i]);
    }
}

}  // namespace engine
