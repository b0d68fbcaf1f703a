#include "engine/ui/FontMetrics.h"

namespace engine {
namespace {

const FontMetrics g_fixedWidth;
const FontMetrics* g_metrics = &g_fixedWidth;

}  // namespace

float FontMetrics::Advance(char32_t, int fontSize, bool) const {
    return 0.5f * static_cast<float>(fontSize);
}

float FontMetrics::LineHeight(int fontSize) const {
    return static_cast<float>(fontSize);
}

const FontMetrics& FontMetrics::Current() {
    return *g_metrics;
}

void FontMetrics::Install(const FontMetrics* metrics) {
    g_metrics = metrics ? metrics : &g_fixedWidth;
}

}  // namespace engine
