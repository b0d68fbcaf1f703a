#pragma once
#include <memory>

#include "engine/render/TextMeasure.h"

namespace engine {

class SdlFonts;

// Sizes text as the backend's font draws it, so layouts match the pixels on screen. Without a
// usable font it falls back to the engine's estimate.
class SdlTextMeasure : public TextMeasure {
public:
    explicit SdlTextMeasure(std::shared_ptr<SdlFonts> fonts) : m_fonts(std::move(fonts)) {}

    Vector2 MeasureLine(std::string_view line, int fontSize) const override;
    float LineHeight(int fontSize) const override;

private:
    std::shared_ptr<SdlFonts> m_fonts;
};

}  // namespace engine
