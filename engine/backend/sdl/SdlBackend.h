#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

union SDL_Event;

namespace engine {

class SdlDisplay;
class SdlFonts;
class SdlImageDecoder;
class SdlImGui;
class SdlInput;
class SdlTextMeasure;
class World;

// The SDL2 platform under a world: it draws the world's frames and its debug screen in a window or
// offscreen, feeds the window's input to it, plays its sounds, and decodes pictures and measures text
// with SDL while it lives. What the
// executable and the backend's tests use; nothing outside engine/backend/sdl sees SDL itself.
class SdlBackend {
public:
    struct Settings {
        std::string title;               // the window's, named by the app
        std::filesystem::path fontFile;  // empty: DejaVu Sans
        bool sound = true;               // false keeps the world's silent null audio backend
    };

    // Null when there is no display (logged).
    static std::unique_ptr<SdlBackend> OpenWindow(const Settings& settings);
    // Draws into a picture of `width` x `height` pixels; needs no display. Null when SDL cannot start.
    static std::unique_ptr<SdlBackend> OpenOffscreen(const Settings& settings,
                                                     int width = Screen::kDefaultWidth,
                                                     int height = Screen::kDefaultHeight);

    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    // Puts the engine's own picture decoder and text estimate back.
    ~SdlBackend();

    // From now on the world is drawn here (its debug GUI too, and its sounds play here), and Screen has
    // the drawing's size. Pictures loaded from now on are decoded by SDL_image (before,
    // headless placeholders), text is measured by the font.
    void Attach(World& world);
    // Hands the window's waiting events to the world's input; false once the player closed the window.
    bool PumpEvents(World& world);
    // Shows the frame just drawn.
    void Present();

    bool windowed() const;
    // Whether Present waits for the display, so the frame loop need not pace itself.
    bool vsync() const;
    // The frame drawn so far (call before Present), rows from the top. Null on failure (logged).
    std::shared_ptr<Texture> ReadPixels() const;
    // The same as a PNG file; false on failure (logged).
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    SdlBackend(std::shared_ptr<SdlDisplay> display, const Settings& settings);
    // Whether the event goes to a debug window rather than to the game.
    bool ForDebugGui(const SDL_Event& event) const;

    std::shared_ptr<SdlDisplay> m_display;
    std::shared_ptr<SdlFonts> m_fonts;
    std::unique_ptr<SdlImageDecoder> m_decoder;
    std::unique_ptr<SdlTextMeasure> m_measure;
    std::unique_ptr<SdlInput> m_input;
    std::shared_ptr<SdlImGui> m_imgui;
    bool m_sound;
};

}  // namespace engine
