/*
 * Translates SDL events into the world's input and application notices. Handle sorts them: a quit
 * ends the loop by returning false, window events go to Window, and the rest need an InputSystem
 * and go to Key or Pointer. Positions are turned from SDL's top-left origin into screen pixels
 * counted from the bottom. Between events the object remembers which finger holds which index and
 * whether the window is minimized.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <algorithm>

#include "engine/backend/sdl/SdlDisplay.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The game's button number: 0 primary, 1 secondary, 2 middle; none for the others.
std::optional<int> Button(Uint8 sdlButton) {
    // SDL numbers the middle button before the right one, so its numbers cannot simply be shifted
    // by one.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return std::nullopt;
    }
}

KeyCode KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the phone's back key
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_F1:
            return KeyCode::F1;
        case SDLK_F2:
            return KeyCode::F2;
        case SDLK_F12:
            return KeyCode::F12;
        default:
            return KeyCode::None;
    }
}

// A point of the window (SDL's, rows from the top, in window units) in screen pixels from the
// bottom-left; the drawing may have more pixels than the window has units on a high-density display.
Vector2 FromWindow(float x, float y, const SdlDisplay& display) {
    // Without a window both sizes are equal and the factors below become 1.
    int windowWidth = display.width();
    int windowHeight = display.height();
    if (display.window()) SDL_GetWindowSize(display.window(), &windowWidth, &windowHeight);
    const float sx = static_cast<float>(display.width()) / static_cast<float>(std::max(windowWidth, 1));
    const float sy = static_cast<float>(display.height()) / static_cast<float>(std::max(windowHeight, 1));
    // In a window of 400 x 800 units drawn with 800 x 1600 pixels, both factors are 2, so the
    // point (100, 200) becomes (200, 1599 - 400) = (200, 1199). The top row, y = 0, becomes 1599.
    return {x * sx, static_cast<float>(display.height() - 1) - y * sy};
}

}  // namespace

bool SdlInput::Handle(const SDL_Event& event, const SdlDisplay& display, World& world) {
    if (event.type == SDL_QUIT) return false;
    // Handled before the input system is looked up, so size, focus and pause changes take effect
    // even in a world that has none.
    if (event.type == SDL_WINDOWEVENT) {
        Window(event, world);
        return true;
    }
    InputSystem* input = world.GetSystem<InputSystem>();
    // True means keep running; an event nobody takes is not a reason to stop.
    if (!input) return true;
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
        Key(event, input->events());
    else
        Pointer(event, display, input->events());
    return true;
}

void SdlInput::Pointer(const SDL_Event& event, const SdlDisplay& display, InputEvents& events) {
    switch (event.type) {
        // SDL also reports a touch as a mouse (and a mouse as a touch when asked to); those copies
        // are dropped, or every tap would arrive twice.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const std::optional<int> button = Button(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || !button) return;
            const Vector2 at =
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y), display);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                events.MouseDown(*button, at);
            else
                events.MouseUp(*button, at);
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            events.MouseMove(
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), display));
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // On a flipped wheel (natural scrolling) SDL reports the opposite sign; multiplying by
            // -1 gives both settings the same direction.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            events.Scroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            // Finger positions are 0..1 across the window.
            const Vector2 at{event.tfinger.x * static_cast<float>(display.width()),
                             static_cast<float>(display.height() - 1) -
                                 event.tfinger.y * static_cast<float>(display.height())};
            // Looked up before the branches, since a lifted finger needs its index for TouchUp.
            // Only then is the slot given back.
            const int finger = FingerIndex(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                events.TouchDown(finger, at);
            } else if (event.type == SDL_FINGERMOTION) {
                events.TouchMove(finger, at);
            } else {
                events.TouchUp(finger, at);
                ReleaseFinger(event.tfinger.fingerId);
            }
            return;
        }
        default:
            return;
    }
}

void SdlInput::Key(const SDL_Event& event, InputEvents& events) const {
    // The system repeats a held key; dropping the repeats leaves one KeyDown for each press.
    if (event.key.repeat) return;
    const KeyCode key = KeyOf(event.key.keysym.sym);
    if (key == KeyCode::None) return;
    if (event.type == SDL_KEYDOWN)
        events.KeyDown(key);
    else
        events.KeyUp(key);
}

void SdlInput::Window(const SDL_Event& event, World& world) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The event carries the size in window units, while Screen gets the size in pixels, so
            // the renderer is asked. The event's numbers serve only when the window or its
            // renderer cannot be found.
            SDL_Window* window = SDL_GetWindowFromID(event.window.windowID);
            SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
            int width = event.window.data1;
            int height = event.window.data2;
            if (renderer) SDL_GetRendererOutputSize(renderer, &width, &height);
            Screen::SetSize(width, height);
            return;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world.NotifyApplicationFocus(true);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            world.NotifyApplicationFocus(false);
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            m_minimized = true;
            world.NotifyApplicationPause(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
            // SDL also sends this event when a maximized window returns to its normal size. The
            // flag lets through only the one that ends a minimize, so the world never gets a
            // resume without a pause before it.
            if (m_minimized) world.NotifyApplicationPause(false);
            m_minimized = false;
            return;
        default:
            return;
    }
}

int SdlInput::FingerIndex(SDL_FingerID finger) {
    // SDL's finger ids can be arbitrary large numbers, while the game gets small indexes. A finger
    // keeps its slot's index from its first event until it is released.
    const auto known = std::find(m_fingers.begin(), m_fingers.end(), finger);
    if (known != m_fingers.end()) return static_cast<int>(known - m_fingers.begin());
    // The lowest empty slot is reused before the list grows. With fingers in slots 0 and 1,
    // lifting the first empties slot 0; the next finger gets 0 while the other stays 1. The list
    // thus grows only to the largest number of fingers held at once.
    auto free = std::find(m_fingers.begin(), m_fingers.end(), std::nullopt);
    if (free == m_fingers.end()) free = m_fingers.insert(m_fingers.end(), std::nullopt);
    *free = finger;
    return static_cast<int>(free - m_fingers.begin());
}

void SdlInput::ReleaseFinger(SDL_FingerID finger) {
    // The slot is emptied, not erased: erasing would shift the later fingers to other indexes in
    // the middle of their touches. An id that holds no slot changes nothing.
    std::replace(m_fingers.begin(), m_fingers.end(), std::optional<SDL_FingerID>(finger),
                 std::optional<SDL_FingerID>());
}

}  // namespace engine
