/*
 * Renders each line of text once per pixel size and hands out the same texture until it has gone
 * unused for kKeptFrames frames. Get marks a line as used, and EndFrame advances the clock and
 * drops stale ones.
 */
#include "engine/backend/sdl/SdlTextCache.h"

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/runtime/Log.h"

namespace engine {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::shared_ptr<SdlFonts> fonts)
    : m_renderer(renderer), m_fonts(std::move(fonts)) {}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, entry] : m_lines)
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
}

// The texture stays the cache's own; callers must not destroy it.
SdlTextCache::Line SdlTextCache::Get(std::string_view text, int pixelSize) {
    if (text.empty()) return {};
    // The size's raw bytes have a fixed length, so size and text can't run together in the key.
    m_key.assign(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    m_key.append(text);
    auto it = m_lines.find(m_key);
    // A failed render is stored too, so it isn't retried and logged each frame.
    if (it == m_lines.end())
        it = m_lines.emplace(m_key, Entry{Render(m_key.substr(sizeof pixelSize), pixelSize), 0}).first;
    it->second.lastUsed = m_frame;
    return it->second.line;
}

void SdlTextCache::EndFrame() {
    ++m_frame;
    std::erase_if(m_lines, [this](const auto& item) {
        const Entry& entry = item.second;
        // A line last drawn in frame 10 goes at the end of frame 130.
        if (m_frame - entry.lastUsed <= kKeptFrames) return false;
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
        return true;
    });
}

SdlTextCache::Line SdlTextCache::Render(const std::string& text, int pixelSize) const {
    TTF_Font* font = m_fonts->At(pixelSize);
    if (!font) return {};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) {
        Log::Warning("SDL_ttf: cannot draw the text \"", text, "\": ", TTF_GetError());
        return {};
    }
    Line line{SDL_CreateTextureFromSurface(m_renderer, glyphs), glyphs->w, glyphs->h};
    SDL_FreeSurface(glyphs);
    if (line.texture) SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
    return line;
}

}  // namespace engine
