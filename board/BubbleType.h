#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace KelvoGame::Bubble {

// The kinds of bubble. The values are written in level files and index the controller table,
// so they are never renumbered; gaps are values without a kind.
class BubbleType {
public:
    enum Type : int32_t {
        None = 0,
        Start = 1,
        RandomBubble = 1,  // level files only: a regular bubble of a mapped colour
        RegularBubble = 2,
        GhostBubble = 4,
        IceBubble = 10,  // level files only
        LightBubble = 11,
        ZombieBubble = 12,  // level files only
        WoodBubble = 14,
        BrickBubble = 15,
        SmallBombBubble = 16,
        BlackHoleBubble = 17,
        BombBubble = 18,
        Award3Bubble = 20,
        WindMillBubble = 21,
        GeneratorBubble = 22,
        ChameleonBubble = 23,
        EmptyBubble = 24,
        ColorRemoverBubble = 25,
        GoldenStoneBubble = 26,
        RainbowBubble = 40,
        FireBubble = 41,
        LavaBubble = 42,
        Grid1AnimalBubble = 50,
        Grid3AnimalBubble = 51,
        DragonShieldBubble = 52,
        Grid7AnimalBubble = 53,
        GroupBody = 100,
        AssimilateBubble = 101,
        BurnBubble = 102,
        IceCrackBubble = 103,
        DevilBubble = 104,
        End = 105,  // one past the last kind: the size of the controller table
    };

    // Base of the colour slots after the kinds (stock tracker, pair ids).
    static constexpr int32_t MAX_BUBBLE_TYPE = 128;

    BubbleType() = delete;

    // The three animal kinds and the dragon shield.
    static bool IsGroup(Type type);
    // Exact, case-sensitive member name; None when no member has that name.
    static Type NameToType(std::string_view name);
    // The member name ("RandomBubble" for the value 1); a value without a member gives its digits.
    static std::string TypeToName(Type type);
};

}  // namespace KelvoGame::Bubble
