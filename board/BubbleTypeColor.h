#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "board/BubbleColor.h"
#include "board/BubbleType.h"

namespace KelvoGame::Bubble {

// A kind of bubble as ammo, shot history and the stock tracker name it: its type and its colour.
struct BubbleTypeColor {
    BubbleType::Type type = BubbleType::None;
    BubbleColor::Color color = BubbleColor::None;

    constexpr BubbleTypeColor() = default;
    constexpr BubbleTypeColor(BubbleType::Type type_, BubbleColor::Color color_)
        : type(type_), color(color_) {}
    constexpr explicit BubbleTypeColor(BubbleType::Type type_) : type(type_) {}

    static const BubbleTypeColor None;

    constexpr bool operator==(const BubbleTypeColor&) const = default;

    // type + color + 128 for every real pair. Not unique ((RegularBubble, Green) and (GhostBubble, Blue)
    // both give 134): it is a hash, never an identity.
    int32_t ToID256() const { return ToID256(type, color); }
    static int32_t ToID256(BubbleType::Type type, BubbleColor::Color color);

    // The type name directly followed by the colour name: "RegularBubbleRed", "GhostBubble".
    std::string ToString() const;
};

inline constexpr BubbleTypeColor BubbleTypeColor::None{BubbleType::None, BubbleColor::None};

inline std::ostream& operator<<(std::ostream& os, const BubbleTypeColor& pair) {
    return os << pair.ToString();
}

}  // namespace KelvoGame::Bubble

template <>
struct std::hash<KelvoGame::Bubble::BubbleTypeColor> {
    std::size_t operator()(const KelvoGame::Bubble::BubbleTypeColor& pair) const noexcept {
        return static_cast<std::size_t>(pair.ToID256());
    }
};
