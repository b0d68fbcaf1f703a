/*
 * Keeps one global record of what is held and what changed this frame. Apply routes each event to
 * the key sets, the scroll sum or the pointer state, and the public getters only read the outcome.
 * BeginFrame has to run before a frame's events are applied, since it wipes the changes but keeps
 * what is held.
 */
#include "engine/input/Input.h"

#include <array>
#include <set>

namespace engine {
namespace {

constexpr int kMouseButtons = 3;

struct InputState {
    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;
    std::array<bool, kMouseButtons> mouseHeld{};  // the mouse's own buttons, without touches
    std::array<bool, kMouseButtons> buttonDown{};
    std::array<bool, kMouseButtons> buttonUp{};
    std::set<int> fingers;
    Vector2 mousePosition;
    Vector2 scrollDelta;
};

InputState g_input;

bool ValidButton(int button) {
    return button >= 0 && button < kMouseButtons;
}

bool ButtonHeld(int button) {
    // Callers check the button with ValidButton first, as the index is not tested here.
    return g_input.mouseHeld[static_cast<std::size_t>(button)] || (button == 0 && !g_input.fingers.empty());
}

void ApplyKey(KeyCode key, bool down) {
    if (down) {
        // A repeated KeyDown for a held key inserts nothing, so it does not count as a new press.
        if (g_input.keysHeld.insert(key).second) g_input.keysDown.insert(key);
    } else if (g_input.keysHeld.erase(key) > 0) {
        g_input.keysUp.insert(key);
    }
}

void ApplyPointer(const InputEvents::Event& event) {
    using Type = InputEvents::Type;
    // Mouse and fingers share button 0, so changes are found by comparing its state before and
    // after the event. If the mouse already holds it, a first finger causes no second down, and
    // the up comes only when both are released.
    std::array<bool, kMouseButtons> before{};
    for (int b = 0; b < kMouseButtons; ++b)
        before[static_cast<std::size_t>(b)] = ButtonHeld(b);

    g_input.mousePosition = event.position;
    switch (event.type) {
        case Type::TouchDown:
            g_input.fingers.insert(event.id);
            break;
        case Type::TouchUp:
            g_input.fingers.erase(event.id);
            break;
        case Type::MouseDown:
        case Type::MouseUp:
            if (ValidButton(event.id))
                g_input.mouseHeld[static_cast<std::size_t>(event.id)] = event.type == Type::MouseDown;
            break;
        default:
            break;
    }

    for (int b = 0; b < kMouseButtons; ++b) {
        auto i = static_cast<std::size_t>(b);
        bool now = ButtonHeld(b);
        // Flags are only set here, so a tap that starts and ends within one frame leaves both down
        // and up true.
        if (now && !before[i]) g_input.buttonDown[i] = true;
        if (!now && before[i]) g_input.buttonUp[i] = true;
    }
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return g_input.keysHeld.count(key) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    return g_input.keysDown.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return g_input.keysUp.count(key) > 0;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && ButtonHeld(button);
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && g_input.buttonDown[static_cast<std::size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && g_input.buttonUp[static_cast<std::size_t>(button)];
}

Vector3 Input::mousePosition() {
    return g_input.mousePosition;
}
Vector2 Input::mouseScrollDelta() {
    return g_input.scrollDelta;
}
int Input::touchCount() {
    return static_cast<int>(g_input.fingers.size());
}

void Input::Reset() {
    // Held keys, buttons and fingers go too, without any up being reported.
    g_input = InputState{};
}

void Input::BeginFrame() {
    g_input.keysDown.clear();
    g_input.keysUp.clear();
    g_input.buttonDown.fill(false);
    g_input.buttonUp.fill(false);
    g_input.scrollDelta = Vector2::zero();
}

void Input::Apply(const InputEvents::Event& event) {
    using Type = InputEvents::Type;
    switch (event.type) {
        case Type::KeyDown:
        case Type::KeyUp:
            ApplyKey(event.key, event.type == Type::KeyDown);
            break;
        case Type::Scroll:
            // Summed, so two turns of 1 in a frame read as 2.
            g_input.scrollDelta += event.scrollDelta;
            break;
        default:
            // Keys and scrolls stay out of this path because their events carry no pointer
            // position, and ApplyPointer would overwrite mousePosition.
            ApplyPointer(event);
            break;
    }
}

}  // namespace engine
