/*
 * Measures with the same font that draws the text, using the base class's estimate when the font
 * or SDL_ttf fails.
 */
#include "engine/backend/sdl/SdlTextMeasure.h"

#include <string>

#include "engine/backend/sdl/SdlFonts.h"

namespace engine {

Vector2 SdlTextMeasure::MeasureLine(std::string_view line, int fontSize) const {
    TTF_Font* font = m_fonts->At(fontSize);
    if (!font) return TextMeasure::MeasureLine(line, fontSize);
    int width = 0;
    int height = 0;
    // SDL_ttf needs a terminated string, hence the copy. An empty line is 0 wide but keeps its
    // full height.
    if (!line.empty() && TTF_SizeUTF8(font, std::string(line).c_str(), &width, &height) != 0)
        return TextMeasure::MeasureLine(line, fontSize);
    return {static_cast<float>(width), LineHeight(fontSize)};
}

float SdlTextMeasure::LineHeight(int fontSize) const {
    TTF_Font* font = m_fonts->At(fontSize);
    return font ? static_cast<float>(TTF_FontHeight(font)) : TextMeasure::LineHeight(fontSize);
}

}  // namespace engine
