/*
 * Turns the text of a level range into its two bounds, or into nothing when any part of it is
 * malformed.
 */
#include "scenes/autoplay/LevelRange.h"

#include <charconv>

namespace KelvoGame::Bubble::AutoPlay {

namespace {

// A whole positive number and nothing else.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping short of the end rejects "12a", and the lower bound rejects "0" and "-4".
    if (text.empty() || error != std::errc{} || stop != end || value < 1) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LevelRange> LevelRange::Parse(std::string_view text) {
    const std::size_t dash = text.find('-');
    const std::optional<int> first = Number(text.substr(0, dash));
    // Without a dash the first number serves as both ends; "3-5-7" fails because "5-7" is no
    // number.
    const std::optional<int> last = dash == std::string_view::npos ? first : Number(text.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    return LevelRange{*first, *last};
}

}  // namespace KelvoGame::Bubble::AutoPlay
