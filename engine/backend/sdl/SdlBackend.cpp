#include "engine/backend/sdl/SdlBackend.h"

#include "engine/backend/sdl/SdlDisplay.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlImageDecoder.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlTextMeasure.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/World.h"

namespace engine {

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

SdlBackend::SdlBackend(std::shared_ptr<SdlDisplay> display, const Settings& settings)
    : m_display(std::move(display)),
      m_fonts(std::make_shared<SdlFonts>(settings.fontFile)),
      m_decoder(std::make_unique<SdlImageDecoder>()),
      m_measure(std::make_unique<SdlTextMeasure>(m_fonts)),
      m_input(std::make_unique<SdlInput>()) {}

SdlBackend::~SdlBackend() {
    if (&ImageDecoder::Current() == m_decoder.get()) ImageDecoder::Install(nullptr);
    if (&TextMeasure::Current() == m_measure.get()) TextMeasure::Install(nullptr);
}

void SdlBackend::Attach(World& world) {
    Screen::SetSize(m_display->width(), m_display->height());
    ImageDecoder::Install(m_decoder.get());
    TextMeasure::Install(m_measure.get());
    if (RenderSystem* render = world.GetSystem<RenderSystem>())
        render->SetRenderer(std::make_unique<SdlRenderer>(m_display, m_fonts));
    else
        Log::Warning("SdlBackend: the world has no render system; nothing will be drawn");
}

bool SdlBackend::PumpEvents(World& world) {
    if (!m_display->window()) return true;
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        running = m_input->Handle(event, *m_display, world) && running;
    return running;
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
