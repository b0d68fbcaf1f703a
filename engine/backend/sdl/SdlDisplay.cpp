/*
 * Opens an SDL renderer on a window or on a memory surface, and reads its pixels back for
 * screenshots. Both factories first acquire the shared SDL libraries, then fill a display step by
 * step; when a step fails they return null and the half-built display's destructor frees what
 * exists so far. Size queries, Present and ReadPixels then work on that one renderer. A screenshot
 * runs from ReadPixels through a PNG encoded in memory to a checked file write.
 */
#include "engine/backend/sdl/SdlDisplay.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>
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
    // One factor for both sides keeps the portrait shape, and the tighter side decides it. If the
    // usable height is half the default height and the width is no tighter, the factor is 0.9 *
    // 0.5 = 0.45.
    const float scale = std::min({1.0f, kDisplayShare * static_cast<float>(usable.w) / Screen::kDefaultWidth,
                                  kDisplayShare * static_cast<float>(usable.h) / Screen::kDefaultHeight});
    return {std::max(1, static_cast<int>(static_cast<float>(Screen::kDefaultWidth) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(Screen::kDefaultHeight) * scale))};
}

// Room for any PNG of the picture: the pixels, a filter byte a row, deflate's stored-block headers and
// the chunks around them.
std::size_t PngBound(int width, int height) {
    // Four bytes a pixel and one filter byte a row: 100 x 50 gives 20000 + 50 = 20050 raw bytes,
    // and the bound is 20050 + 20 + 65536 = 85606. The buffer cannot grow while SDL encodes into
    // it, so the bound must not fall below what a PNG can need.
    const std::size_t raw = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 +
                            static_cast<std::size_t>(height);
    return raw + raw / 1000 + 64 * 1024;
}

// Written in place (a screenshot may go to any path the user names), every step checked, so a full
// disk or a path that refuses writes is an error, never a screenshot that seems written.
bool WriteWhole(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ignored;  // a missing folder shows up as the open error below
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    // The flush pushes buffered bytes out, so a write error shows here while errno still belongs
    // to it.
    bool written =
        out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    // Saved before fclose, which may change errno. The file is closed after a failed write too,
    // but the first error is the one reported.
    int error = written ? 0 : errno;
    if (out && std::fclose(out) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written) return true;
    Log::Error("SDL: cannot write the screenshot ", file.string(), ": ",
               std::error_code(error, std::generic_category()).message());
    return false;
}

}  // namespace

std::shared_ptr<SdlDisplay> SdlDisplay::OpenWindow(const std::string& title) {
    std::shared_ptr<SdlLibraries> libraries = SdlLibraries::Acquire();
    if (!libraries) return nullptr;
    // The video subsystem is started only for windows, so the offscreen path works on a machine
    // without a display.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info("SDL: no display (", SDL_GetError(), ")");
        return nullptr;
    }
    std::shared_ptr<SdlDisplay> display(new SdlDisplay());
    display->m_libraries = std::move(libraries);
    // Set only after the subsystem has started, so the destructor's quit matches exactly one
    // successful init. From here on each early return lets the destructor clean up.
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
        // The software fallback does not ask for vsync; the flag is read from the renderer below.
        Log::Warning("SDL: no hardware renderer (", SDL_GetError(), "); drawing in software");
        display->m_renderer = SDL_CreateRenderer(display->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!display->m_renderer) {
        Log::Error("SDL: cannot draw in the window: ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(display->m_renderer, &info) == 0) {
        // Taken from what the renderer reports, not from what was asked for, as a driver may
        // refuse vsync. If the query fails the flag stays false.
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
    // A width or height of zero or less becomes 1, so SDL is never asked for an empty picture.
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
    // The renderer goes first because it draws into the surface or the window. The video subsystem
    // stops after the window is gone, and m_libraries, being a member, is released only after this
    // body has run.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlDisplay::width() const {
    // The starting 1 stands if SDL gives no size, so callers never read an uninitialised value.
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
    // Offscreen the surface itself is the result, and there is nothing to swap to a screen.
    if (m_window) SDL_RenderPresent(m_renderer);
}

std::shared_ptr<Texture> SdlDisplay::ReadPixels() const {
    const int w = width();
    const int h = height();
    // RGBA32 is the byte order of Color32 whatever the machine's endianness.
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // The null rectangle means the whole target. The pitch is exactly one row of Color32, so the
    // rows lie in the vector without gaps, as SetPixels gets them.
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
    // SDL only reads the pixels; the surface borrows them.
    auto* pixels = const_cast<Color32*>(shot->pixels().data());
    // Freeing this surface leaves the borrowed pixels alone; `shot` owns them and has to outlive
    // it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, shot->width(), shot->height(), 32, shot->width() * static_cast<int>(sizeof(Color32)),
        SDL_PIXELFORMAT_RGBA32);
    // Encoded in memory and written by us: SDL's file writes do not report a full disk.
    std::vector<char> png(PngBound(shot->width(), shot->height()));
    SDL_RWops* memory = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The last argument 0 tells SDL_image to leave the stream open, because its position
    // afterwards is the PNG's length. Closing it first would lose that length.
    const bool encoded = surface && memory && IMG_SavePNG_RW(surface, memory, 0) == 0;
    const Sint64 size = encoded ? SDL_RWtell(memory) : 0;
    if (!encoded) Log::Error("SDL: cannot encode the screenshot ", file.string(), ": ", SDL_GetError());
    if (memory) SDL_RWclose(memory);
    if (surface) SDL_FreeSurface(surface);
    // The buffer is larger than the picture needs, so only the first `size` bytes reach the file;
    // the unused tail is left out. Nothing touches the disk unless encoding succeeded.
    return encoded && WriteWhole(file, std::string_view(png.data(), static_cast<std::size_t>(size)));
}

}  // namespace engine
