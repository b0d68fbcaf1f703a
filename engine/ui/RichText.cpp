/*
 * Turns UTF-8 text with bold, size and color tags into a flat list of glyphs, each carrying its
 * finished style, and encodes code points back to UTF-8. Parse keeps the open tags in order and,
 * whenever one opens or closes, works the style out again from the base. Whatever does not parse
 * as a tag stays in the text as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdint>

namespace engine {
namespace {

enum class Tag { Bold, Size, Color };

// Only the field that belongs to the tag is read: size for Size, color for Color.
struct OpenTag {
    Tag tag;
    int size = 0;
    Color color;
};

// The code point at `at`, and how many bytes it takes.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t at) {
    // A bad sequence counts as one byte, so decoding moves on and picks up again at the next valid
    // lead byte.
    constexpr std::pair<char32_t, std::size_t> kInvalid{U'\uFFFD', 1};
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    std::uint8_t lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    // Zero marks a continuation byte standing where a lead byte should be.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead >= 0xF8 || at + length > text.size()) return kInvalid;
    // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    char32_t codepoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return kInvalid;
        codepoint = (codepoint << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms and surrogates are not text.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 decode to 0, below the 0x80 that two bytes must reach, and are refused.
    if (codepoint < kSmallest[length] || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF))
        return kInvalid;
    return {codepoint, length};
}

std::optional<Color> ParseHexColor(std::string_view value) {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    std::uint32_t rgba = 0;
    auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), rgba, 16);
    // The whole value has to be digits: parsing stops early at the G of #12345G, and the color is
    // refused.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    // Six digits carry no alpha, so full alpha goes into the low byte: #FF8000 becomes 0xFF8000FF.
    if (value.size() == 7) rgba = (rgba << 8) | 0xFF;
    return Color::FromHex(rgba);
}

std::optional<int> ParseSize(std::string_view value) {
    int size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // Refuses an empty value, trailing characters as in 12px, numbers too large for an int, zero
    // and negatives.
    if (error != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
    return size;
}

RichText::Style StyleOf(const std::vector<OpenTag>& open, const RichText::Style& base) {
    RichText::Style style = base;
    // Runs from outermost to innermost, so the last opened size or color wins, and closing it
    // brings the outer one back.
    for (const OpenTag& tag : open) {
        if (tag.tag == Tag::Bold) style.bold = true;
        if (tag.tag == Tag::Size) style.size = tag.size;
        if (tag.tag == Tag::Color) style.color = tag.color;
    }
    return style;
}

// Applies the tag `inside` the brackets to the open tags; false when it is not one.
bool ApplyTag(std::string_view inside, std::vector<OpenTag>& open) {
    if (inside.starts_with('/')) {
        std::string_view name = inside.substr(1);
        Tag tag = Tag::Bold;
        if (name == "b") {
            tag = Tag::Bold;
        } else if (name == "size") {
            tag = Tag::Size;
        } else if (name == "color") {
            tag = Tag::Color;
        } else {
            return false;
        }
        // Closes the innermost open tag of that kind, even if others were opened after it: in
        // <b><size=20></b> the bold ends and the size stays.
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (it->tag == tag) {
                // erase needs a forward iterator, and the base of a reverse iterator points one
                // past its element, hence the step.
                open.erase(std::next(it).base());
                return true;
            }
        }
        // Nothing of that kind is open, so the closing tag is shown as text.
        return false;
    }
    if (inside == "b") {
        open.push_back({Tag::Bold, 0, {}});
        return true;
    }
    std::size_t equals = inside.find('=');
    if (equals == std::string_view::npos) return false;
    std::string_view name = inside.substr(0, equals);
    std::string_view value = inside.substr(equals + 1);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (name == "size") {
        if (std::optional<int> size = ParseSize(value)) {
            open.push_back({Tag::Size, *size, {}});
            return true;
        }
    } else if (name == "color") {
        if (std::optional<Color> color = ParseHexColor(value)) {
            open.push_back({Tag::Color, 0, *color});
            return true;
        }
    }
    return false;
}

}  // namespace

void RichText::Parse(std::string_view text, bool richText, const Style& base, std::vector<Glyph>& glyphs) {
    glyphs.clear();
    std::vector<OpenTag> open;
    Style style = base;
    std::size_t at = 0;
    while (at < text.size()) {
        if (richText && text[at] == '<') {
            std::size_t close = text.find('>', at + 1);
            if (close != std::string_view::npos && ApplyTag(text.substr(at + 1, close - at - 1), open)) {
                style = StyleOf(open, base);
                at = close + 1;
                continue;
            }
        }
        // After a failed tag only the < is consumed and the scan resumes right behind it, so <<b>
        // gives one < and then opens bold.
        auto [codepoint, length] = DecodeUtf8(text, at);
        glyphs.push_back({codepoint, style});
        at += length;
    }
}

void RichText::AppendUtf8(char32_t codepoint, std::string& out) {
    auto put = [&](std::uint32_t value) { out.push_back(static_cast<char>(value)); };
    std::uint32_t c = codepoint;
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        // The lead byte takes the top bits and each following byte six more: U+00E9 becomes C3 A9.
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

}  // namespace engine
