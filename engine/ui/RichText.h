#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// UI text split into code points, each with its style. With rich text on, these tags style what
// lies between them and their closing tag (or the end of the text), and are not shown:
//   <b>...</b>  <size=24>...</size>  <color=#RRGGBB>...</color> (or #RRGGBBAA)
// Tags nest; a closing tag closes the latest open tag of its kind. Anything else that looks like a
// tag (an unknown name, a bad value, a closing tag with nothing open) is shown as text. Bytes that
// are not UTF-8 show as U+FFFD.
class RichText {
public:
    struct Style {
        int size = 14;
        bool bold = false;
        std::optional<Color> color;  // none: the text's own colour
        bool operator==(const Style&) const = default;
    };
    struct Glyph {
        char32_t codepoint = 0;
        Style style;
    };

    static void Parse(std::string_view text, bool richText, const Style& base, std::vector<Glyph>& glyphs);
    static void AppendUtf8(char32_t codepoint, std::string& out);
};

}  // namespace engine
