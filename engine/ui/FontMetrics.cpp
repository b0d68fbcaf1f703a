/*
 * Answers glyph widths and line heights from the installed TextMeasure unless other metrics have
 * been put in place of this default.
 */
#include "engine/ui/FontMetrics.h"

#include <string>

#include "engine/render/TextMeasure.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

const FontMetrics g_fromTextMeasure;
// Never null, since Install swaps null for the default; Current can therefore dereference it
// unchecked.
const FontMetrics* g_metrics = &g_fromTextMeasure;

}  // namespace

// TextMeasure takes strings, so the codepoint is encoded and measured as a line of one glyph.
float FontMetrics::Advance(char32_t codepoint, int fontSize, bool) const {
    std::string glyph;
    RichText::AppendUtf8(codepoint, glyph);
    return TextMeasure::Current().MeasureLine(glyph, fontSize).x;
}

float FontMetrics::LineHeight(int fontSize) const {
    return TextMeasure::Current().LineHeight(fontSize);
}

const FontMetrics& FontMetrics::Current() {
    return *g_metrics;
}

void FontMetrics::Install(const FontMetrics* metrics) {
    g_metrics = metrics ? metrics : &g_fromTextMeasure;
}

}  // namespace engine
