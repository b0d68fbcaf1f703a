#pragma once
#include <filesystem>
#include <map>
#include <memory>

#include <SDL_ttf.h>

namespace engine {

class SdlLibraries;

// One font file opened at the pixel sizes asked for. Text is laid out and drawn at whole pixel
// sizes; each size keeps its own glyph cache, so sizes are opened once and kept.
class SdlFonts {
public:
    static constexpr int kMaxSize = 512;

    // `file` empty: DejaVu Sans.
    explicit SdlFonts(std::filesystem::path file = {});
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;
    ~SdlFonts();

    // The font at `pixelSize` (kept within 1..kMaxSize); null when the file cannot be opened, which is
    // logged once.
    TTF_Font* At(int pixelSize);
    const std::filesystem::path& file() const { return m_file; }

private:
    std::shared_ptr<SdlLibraries> m_libraries;
    std::filesystem::path m_file;
    std::map<int, TTF_Font*> m_sizes;
    bool m_failed = false;
};

}  // namespace engine
