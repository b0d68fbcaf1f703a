#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace KelvoGame::Bubble {

// The player's item kinds. Member names are stored: they form the inventory's preference keys.
class GameItem {
public:
    enum Type : int32_t {
        None = 0,
        Coin = 1,
        Gem = 2,
        Heart = 3,
        LavaBubble = 4,
        RainbowBuble = 5,  // the stored key spells it this way
        FireBubble = 6,
        BombBubble = 7,
        MagicBottle = 8,
        Award10 = 9,
        AimingLine = 10,
        DoubleCoins = 11,
        Shield = 12,
        Award8 = 13,
        ReliveCoin = 14,
        End = 15,
    };

    GameItem() = delete;

    // Exact, case-sensitive member name; None when no member has that name.
    static Type ToType(std::string_view name);
    // The member name; a value without a member gives its digits.
    static std::string ToName(Type type);
};

}  // namespace KelvoGame::Bubble
