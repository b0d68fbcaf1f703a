/*
 * Starts SDL, SDL_image and SDL_ttf together and hands out one shared owner whose last release
 * shuts them down.
 */
#include "engine/backend/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/runtime/Log.h"

namespace engine {

std::shared_ptr<SdlLibraries> SdlLibraries::Acquire() {
    // Weak, so this static doesn't keep the libraries alive; once the last owner is gone, the next
    // call starts them again.
    static std::weak_ptr<SdlLibraries> running;
    if (std::shared_ptr<SdlLibraries> libraries = running.lock()) return libraries;
    if (SDL_Init(0) != 0) {
        Log::Error("SDL: cannot start: ", SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<SdlLibraries> libraries(new SdlLibraries());
    constexpr int kFormats = IMG_INIT_PNG | IMG_INIT_JPG;
    libraries->m_image = (IMG_Init(kFormats) & kFormats) == kFormats;
    if (!libraries->m_image) Log::Warning("SDL_image: PNG or JPEG support missing: ", IMG_GetError());
    libraries->m_text = TTF_Init() == 0;
    if (!libraries->m_text) Log::Error("SDL_ttf: cannot start, text will not show: ", TTF_GetError());
    running = libraries;
    return libraries;
}

// SDL itself goes last, since the other two are built on it.
SdlLibraries::~SdlLibraries() {
    if (m_text) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

const char* SdlLibraries::LastError() {
    return SDL_GetError();
}

}  // namespace engine
