#include "core/TextEncoding.h"

#include <cstdint>
#include <optional>

namespace KelvoGame {
namespace {

constexpr char kUnknown = '?';

// The code point of the UTF-8 sequence at `at`, moving `at` past it; none for a broken sequence, past
// which `at` moves by one byte.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (tail < 0 || lead > 0xF4 || at + static_cast<std::size_t>(tail) > text.size()) return std::nullopt;
    char32_t point = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(tail);
    return point;
}

// Every code point of UTF-8 text up to `limit` as one byte, the others as "?".
std::string NarrowTo(std::string_view text, char32_t limit) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> point = NextCodePoint(text, at);
        bytes.push_back(point && *point < limit ? static_cast<char>(*point) : kUnknown);
    }
    return bytes;
}

}  // namespace

std::string EncodeText(std::string_view text, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::ASCII:
            return NarrowTo(text, 0x80);
        case TextEncoding::Latin1:
            return NarrowTo(text, 0x100);
        case TextEncoding::UTF8:
            break;
    }
    return std::string(text);
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 || encoding == TextEncoding::UTF8) {
            text.push_back(c);
        } else if (encoding == TextEncoding::ASCII) {
            text.push_back(kUnknown);
        } else {  // Latin-1: the code point of the byte, in two UTF-8 bytes
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

}  // namespace KelvoGame
