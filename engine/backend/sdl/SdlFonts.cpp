/*
 * Opens one font file lazily, once for each pixel size, and keeps the handles in a map until
 * destruction.
 */
#include "engine/backend/sdl/SdlFonts.h"

#include <algorithm>

#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

std::filesystem::path ChosenFile(std::filesystem::path file) {
    return file.empty() ? std::filesystem::path(KELVO_DEFAULT_FONT) : file;
}

}  // namespace

SdlFonts::SdlFonts(std::filesystem::path file)
    : m_libraries(SdlLibraries::Acquire()), m_file(ChosenFile(std::move(file))) {}

SdlFonts::~SdlFonts() {
    // Runs before m_libraries is released, so SDL_ttf is still held while its fonts close.
    for (auto& [size, font] : m_sizes)
        TTF_CloseFont(font);
}

TTF_Font* SdlFonts::At(int pixelSize) {
    // Clamped before the lookup, so requests for 600 and 900 share the entry for 512.
    pixelSize = std::clamp(pixelSize, 1, kMaxSize);
    if (const auto it = m_sizes.find(pixelSize); it != m_sizes.end()) return it->second;
    if (m_failed || !m_libraries || !TTF_WasInit()) return nullptr;
    TTF_Font* font = TTF_OpenFont(m_file.string().c_str(), pixelSize);
    if (!font) {
        // Once: every text would log it again, every frame.
        Log::Error("SDL_ttf: cannot open the font ", m_file.string(), " (", TTF_GetError(),
                   "); text will not show");
        // Stops later attempts at new sizes; sizes already open are still served above.
        m_failed = true;
        return nullptr;
    }
    m_sizes.emplace(pixelSize, font);
    return font;
}

}  // namespace engine
