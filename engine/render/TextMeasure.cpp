/*
 * Supplies the fallback text estimate and holds the one measure that Current() hands out, which is
 * never null.
 */
#include "engine/render/TextMeasure.h"

#include <cstdint>

namespace engine {
namespace {

const TextMeasure g_estimate;
const TextMeasure* g_measure = &g_estimate;

}  // namespace

Vector2 TextMeasure::MeasureLine(std::string_view line, int fontSize) const {
    // Five code points at size 16 come out 40 wide and 16 high.
    return {0.5f * static_cast<float>(fontSize) * static_cast<float>(CountCodePoints(line)),
            LineHeight(fontSize)};
}

float TextMeasure::LineHeight(int fontSize) const {
    return static_cast<float>(fontSize);
}

const TextMeasure& TextMeasure::Current() {
    return *g_measure;
}

void TextMeasure::Install(const TextMeasure* measure) {
    g_measure = measure ? measure : &g_estimate;
}

int TextMeasure::CountCodePoints(std::string_view text) {
    int count = 0;
    // Continuation bytes have 10 as their top bits: of 0xC3 0xA9 only the first counts.
    for (char c : text)
        if ((static_cast<std::uint8_t>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace engine
