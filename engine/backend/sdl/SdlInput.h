#pragma once
#include <optional>
#include <vector>

#include <SDL.h>

namespace engine {

class InputEvents;
class SdlDisplay;
class World;

// Turns the window's events into the game's input: mouse and fingers into pointer events (in pixels
// from the bottom-left), Escape and the phone's back key into KeyCode::Escape, size changes into
// Screen's size, focus and minimising into the application notices.
class SdlInput {
public:
    // False for the event that ends the game (the window was closed).
    bool Handle(const SDL_Event& event, const SdlDisplay& display, World& world);

private:
    void Pointer(const SDL_Event& event, const SdlDisplay& display, InputEvents& events);
    void Key(const SDL_Event& event, InputEvents& events) const;
    void Window(const SDL_Event& event, World& world);
    // Our small finger id for SDL's; a new finger takes the lowest free one.
    int FingerIndex(SDL_FingerID finger);
    void ReleaseFinger(SDL_FingerID finger);

    std::vector<std::optional<SDL_FingerID>> m_fingers;
    bool m_minimized = false;
};

}  // namespace engine
