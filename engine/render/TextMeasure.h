#pragma once
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

// How large a line of text comes out at a font size, in pixels. The window backend installs one that
// asks its font; the estimate below stands in headless (every character half the font size wide),
// so layouts that depend on text sizes stay stable in tests.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // Width and height of one line of UTF-8 text at `fontSize` pixels.
    virtual Vector2 MeasureLine(std::string_view line, int fontSize) const;
    // The height of a line, which is also the step from one line to the next at a line spacing of 1.
    virtual float LineHeight(int fontSize) const;

    static const TextMeasure& Current();
    // Not owned, and must outlive its use; null brings the estimate back.
    static void Install(const TextMeasure* measure);

    // Code points in UTF-8 text (continuation bytes not counted).
    static int CountCodePoints(std::string_view text);
};

}  // namespace engine
