#pragma once
#include <memory>

#include <SDL.h>

namespace engine {

class SdlDisplay;

// Dear ImGui on the backend's display: its context, the SDL platform part (in a window) and the
// SDL-renderer part. Offscreen there is no platform part; the display's size stands in for the
// window and a frame counts 1/60 s. One lives at a time, as ImGui has one current context.
class SdlImGui {
public:
    explicit SdlImGui(std::shared_ptr<SdlDisplay> display);
    SdlImGui(const SdlImGui&) = delete;
    SdlImGui& operator=(const SdlImGui&) = delete;
    ~SdlImGui();

    void ProcessEvent(const SDL_Event& event);
    // Whether the pointer or the keyboard is over or in a debug window, so the game should not get it.
    bool wantsPointer() const;
    bool wantsKeyboard() const;

    void NewFrame();
    // Draws the frame's debug windows over what the display shows.
    void Render();

private:
    std::shared_ptr<SdlDisplay> m_display;
    bool m_platform = false;
};

}  // namespace engine
