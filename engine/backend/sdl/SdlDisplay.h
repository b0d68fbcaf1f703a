#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class SdlLibraries;

// What the backend draws on: a resizable window with its renderer (hardware, else software), or an
// offscreen picture drawn by the software renderer, which needs no display. Either can be read back
// as pixels, so a screenshot is taken the same way in both.
class SdlDisplay {
public:
    // A portrait window of the default screen size, scaled down to fit the display; null when there
    // is no display (logged).
    static std::shared_ptr<SdlDisplay> OpenWindow(const std::string& title);
    // An offscreen picture of `width` x `height` pixels; null when it cannot be made (logged).
    static std::shared_ptr<SdlDisplay> OpenOffscreen(int width, int height);

    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    ~SdlDisplay();

    SDL_Renderer* renderer() const { return m_renderer; }
    // Null offscreen.
    SDL_Window* window() const { return m_window; }
    // The size of the drawing in pixels (of the window's inside, or of the picture).
    int width() const;
    int height() const;
    // Whether presenting waits for the display's refresh.
    bool vsync() const { return m_vsync; }

    // Shows what was drawn since the last present (nothing to do offscreen).
    void Present();
    // What was drawn so far this frame, rows from the top; read it before Present. Null on failure (logged).
    std::shared_ptr<Texture> ReadPixels() const;
    // The same, written as a PNG file (its folder made when missing); false on failure (logged).
    bool SavePng(const std::filesystem::path& file) const;

private:
    SdlDisplay() = default;

    std::shared_ptr<SdlLibraries> m_libraries;
    bool m_video = false;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_vsync = false;
};

}  // namespace engine
