#include "engine/backend/sdl/SdlDisplay.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

// Most of the display's height, so the window's frame and the desktop's panels still fit.
constexpr float kDisplayShare = 0.9f;

// The default portrait size, scaled down (never up) to fit the display.
SDL_Point WindowSize() {
    SDL_Rect usable{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        Log::Warning("SDL: cannot read the display's size, opening at the default size: ", SDL_GetError());
    const float scale = std::min({1.0f, kDisplayShare * static_cast<float>(usable.w) / Screen::kDefaultWidth,
                                  kDisplayShare * static_cast<float>(usable.h) / Screen::kDefaultHeight});
    return {std::max(1, static_cast<int>(static_cast<float>(Screen::kDefaultWidth) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(Screen::kDefaultHeight) * scale))};
}

}  // namespace

std::shared_ptr<SdlDisplay> SdlDisplay::OpenWindow(const std::string& title) {
    std::shared_ptr<SdlLibraries> libraries = SdlLibraries::Acquire();
    if (!libraries) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info("SDL: no display (", SDL_GetError(), ")");
        return nullptr;
    }
    std::shared_ptr<SdlDisplay> display(new SdlDisplay());
    display->m_libraries = std::move(libraries);
    display->m_video = true;
    const SDL_Point size = WindowSize();
    display->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         size.x, size.y, SDL_WINDOW_RESIZABLE);
    if (!display->m_window) {
        Log::Error("SDL: cannot open a window: ", SDL_GetError());
        return nullptr;
    }
    display->m_renderer =
        SDL_CreateRenderer(display->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!display->m_renderer) {
        Log::Warning("SDL: no hardware renderer (", SDL_GetError(), "); drawing in software");
        display->m_renderer = SDL_CreateRenderer(display->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!display->m_renderer) {
        Log::Error("SDL: cannot draw in the window: ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(display->m_renderer, &info) == 0) {
        display->m_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info("SDL: window of ", size.x, " x ", size.y, " pixels, drawn by the ", info.name, " renderer",
                  display->m_vsync ? " with vsync" : "");
    }
    return display;
}

std::shared_ptr<SdlDisplay> SdlDisplay::OpenOffscreen(int width, int height) {
    std::shared_ptr<SdlLibraries> libraries = SdlLibraries::Acquire();
    if (!libraries) return nullptr;
    std::shared_ptr<SdlDisplay> display(new SdlDisplay());
    display->m_libraries = std::move(libraries);
    display->m_surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!display->m_surface) {
        Log::Error("SDL: cannot make an offscreen picture of ", width, " x ", height, ": ", SDL_GetError());
        return nullptr;
    }
    display->m_renderer = SDL_CreateSoftwareRenderer(display->m_surface);
    if (!display->m_renderer) {
        Log::Error("SDL: cannot draw offscreen: ", SDL_GetError());
        return nullptr;
    }
    return display;
}

SdlDisplay::~SdlDisplay() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlDisplay::width() const {
    int w = 1;
    int h = 1;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return w;
}

int SdlDisplay::height() const {
    int w = 1;
    int h = 1;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return h;
}

void SdlDisplay::Present() {
    if (m_window) SDL_RenderPresent(m_renderer);
}

std::shared_ptr<Texture> SdlDisplay::ReadPixels() const {
    const int w = width();
    const int h = height();
    // RGBA32 is the byte order of Color32 whatever the machine's endianness.
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             w * static_cast<int>(sizeof(Color32))) != 0) {
        Log::Error("SDL: cannot read the drawn pixels: ", SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(w, h, Color32{}, "Screenshot");
    texture->SetPixels(std::move(pixels));
    return texture;
}

bool SdlDisplay::SavePng(const std::filesystem::path& file) const {
    const std::shared_ptr<Texture> shot = ReadPixels();
    if (!shot) return false;
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // SDL only reads the pixels; the surface borrows them.
    auto* pixels = const_cast<Color32*>(shot->pixels().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, shot->width(), shot->height(), 32, shot->width() * static_cast<int>(sizeof(Color32)),
        SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) Log::Error("SDL: cannot write the screenshot ", file.string(), ": ", SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
