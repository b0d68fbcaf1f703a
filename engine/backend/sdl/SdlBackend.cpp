/*
 * Opens a window or an offscreen target and connects the SDL services to a world. Both Open
 * functions return null when the display cannot be opened. Attach installs the image decoder and
 * text measure and gives the world's systems their renderer, debug gui and, if wanted, audio
 * backend. From then on PumpEvents offers input to the debug gui before the game, and Present
 * shows the frame. Display, fonts and imgui are shared with the objects handed out, so they last
 * as long as either side holds them.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlDebugGui.h"
#include "engine/backend/sdl/SdlDisplay.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlImGui.h"
#include "engine/backend/sdl/SdlImageDecoder.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlTextMeasure.h"
#include "engine/debug/DebugGuiSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Wheel and touch events count with the mouse's, so wantsPointer decides for them all, except for
// the releases that ForDebugGui lets through first.
bool IsPointer(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERUP ||
           type == SDL_FINGERMOTION;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::OpenWindow(const Settings& settings) {
    std::shared_ptr<SdlDisplay> display = SdlDisplay::OpenWindow(settings.title);
    if (!display) return nullptr;
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(display), settings));
}

std::unique_ptr<SdlBackend> SdlBackend::OpenOffscreen(const Settings& settings, int width, int height) {
    std::shared_ptr<SdlDisplay> display = SdlDisplay::OpenOffscreen(width, height);
    if (!display) return nullptr;
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(display), settings));
}

// The measure is built from m_fonts and the imgui from m_display. Members are initialized in the
// order the class declares them, so these two must be declared before their users.
SdlBackend::SdlBackend(std::shared_ptr<SdlDisplay> display, const Settings& settings)
    : m_display(std::move(display)),
      m_fonts(std::make_shared<SdlFonts>(settings.fontFile)),
      m_decoder(std::make_unique<SdlImageDecoder>()),
      m_measure(std::make_unique<SdlTextMeasure>(m_fonts)),
      m_input(std::make_unique<SdlInput>()),
      m_imgui(std::make_shared<SdlImGui>(m_display)),
      m_sound(settings.sound) {}

SdlBackend::~SdlBackend() {
    // The decoder and measure die with this object, so they are withdrawn, but only while still
    // the current ones: another backend attached later may have installed its own, which must
    // stay.
    if (&ImageDecoder::Current() == m_decoder.get()) ImageDecoder::Install(nullptr);
    if (&TextMeasure::Current() == m_measure.get()) TextMeasure::Install(nullptr);
}

void SdlBackend::Attach(World& world) {
    Screen::SetSize(m_display->width(), m_display->height());
    // These two are lent as raw pointers and stay owned here, while the renderer, gui and audio
    // backend below pass to their systems.
    ImageDecoder::Install(m_decoder.get());
    TextMeasure::Install(m_measure.get());
    if (RenderSystem* render = world.GetSystem<RenderSystem>())
        render->SetRenderer(std::make_unique<SdlRenderer>(m_display, m_fonts));
    else
        Log::Warning("SdlBackend: the world has no render system; nothing will be drawn");
    if (DebugGuiSystem* debug = world.GetSystem<DebugGuiSystem>())
        debug->SetGui(std::make_unique<SdlDebugGui>(m_imgui));
    // With sound off in the settings, the audio system keeps the backend it has, by default the
    // silent one that records.
    if (AudioSystem* audio = world.GetSystem<AudioSystem>(); audio && m_sound)
        audio->SetBackend(std::make_unique<SdlAudioBackend>());
}

bool SdlBackend::PumpEvents(World& world) {
    // Offscreen there is no window to take events from, so the run simply goes on.
    if (!m_display->window()) return true;
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The gui sees every event, even one that then goes on to the game.
        m_imgui->ProcessEvent(event);
        if (ForDebugGui(event)) continue;
        // Handle stands first in the && so that the rest of the queue still reaches it after one
        // event has returned false; running then stays false.
        running = m_input->Handle(event, *m_display, world) && running;
    }
    return running;
}

bool SdlBackend::ForDebugGui(const SDL_Event& event) const {
    // A release always reaches the game, so a press it had is never left hanging.
    if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP || event.type == SDL_KEYUP)
        return false;
    if (IsPointer(event.type)) return m_imgui->wantsPointer();
    if (event.type == SDL_KEYDOWN) return m_imgui->wantsKeyboard();
    // Other kinds, such as window and quit events, go to the game whatever the gui wants.
    return false;
}

void SdlBackend::Present() {
    m_display->Present();
}

bool SdlBackend::windowed() const {
    return m_display->window() != nullptr;
}

bool SdlBackend::vsync() const {
    return m_display->vsync();
}

std::shared_ptr<Texture> SdlBackend::ReadPixels() const {
    return m_display->ReadPixels();
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) const {
    return m_display->SavePng(file);
}

}  // namespace engine
