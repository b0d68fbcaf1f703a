#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace KelvoGame::Bubble {

// The bubble colours. Level files hold these values; regular kinds carry one, most others None.
class BubbleColor {
public:
    enum Color : int32_t {
        None = 0,
        Red = 1,
        Blue = 2,
        Yellow = 3,
        Green = 4,
        Purple = 5,
        Orange = 6,
        Pink = 7,
    };

    static constexpr Color StartColor = Red;
    static constexpr Color EndColor = Pink;
    static constexpr Color MAX_BUBBLE_COLOR = EndColor;

    BubbleColor() = delete;

    // "Red" to "Pink"; no text for None and for values without a colour.
    static std::optional<std::string_view> ColorToName(Color color);
};

}  // namespace KelvoGame::Bubble
