#pragma once
#include <optional>
#include <string_view>

namespace KelvoGame::Bubble::AutoPlay {

// The levels an autoplay run plays, both ends included.
struct LevelRange {
    int first = 1;
    int last = 1;

    // "N" or "FIRST-LAST" with 1 <= FIRST <= LAST; none for anything else.
    static std::optional<LevelRange> Parse(std::string_view text);
};

}  // namespace KelvoGame::Bubble::AutoPlay
