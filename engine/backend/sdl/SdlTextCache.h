#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>

namespace engine {

class SdlFonts;

// Lines of text drawn into textures, white so that a vertex colour tints them, and kept while they
// are drawn: rendering glyphs is far dearer than drawing a texture, and most text stays the same
// from frame to frame.
class SdlTextCache {
public:
    // A line not drawn for this many frames is dropped.
    static constexpr std::uint64_t kKeptFrames = 120;

    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line, or when the font is missing
        int width = 0;
        int height = 0;
    };

    SdlTextCache(SDL_Renderer* renderer, std::shared_ptr<SdlFonts> fonts);
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;
    ~SdlTextCache();

    Line Get(std::string_view text, int pixelSize);
    // Drops the lines not drawn lately.
    void EndFrame();

private:
    struct Entry {
        Line line;
        std::uint64_t lastUsed = 0;
    };

    Line Render(const std::string& text, int pixelSize) const;

    SDL_Renderer* m_renderer;
    std::shared_ptr<SdlFonts> m_fonts;
    std::unordered_map<std::string, Entry> m_lines;  // by pixel size and text
    std::string m_key;                               // reused, so a lookup allocates nothing
    std::uint64_t m_frame = 0;
};

}  // namespace engine
