/*
 * Translates bubble kinds to and from their names, and tells which kinds are groups. Both
 * translations read one table of value and name rows, so a kind's name is entered here just once.
 * Neither leaves the caller without an answer: an unknown name becomes None and an unlisted value
 * its digits.
 */
#include "board/BubbleType.h"

#include "core/EnumNameTable.h"

namespace KelvoGame::Bubble {

namespace {

// RandomBubble is listed before Start so that the value 1 prints as the kind level designers write.
constexpr EnumName<BubbleType::Type> kTypeNames[] = {
    {BubbleType::None, "None"},
    {BubbleType::RandomBubble, "RandomBubble"},
    {BubbleType::Start, "Start"},
    {BubbleType::RegularBubble, "RegularBubble"},
    {BubbleType::GhostBubble, "GhostBubble"},
    {BubbleType::IceBubble, "IceBubble"},
    {BubbleType::LightBubble, "LightBubble"},
    {BubbleType::ZombieBubble, "ZombieBubble"},
    {BubbleType::WoodBubble, "WoodBubble"},
    {BubbleType::BrickBubble, "BrickBubble"},
    {BubbleType::SmallBombBubble, "SmallBombBubble"},
    {BubbleType::BlackHoleBubble, "BlackHoleBubble"},
    {BubbleType::BombBubble, "BombBubble"},
    {BubbleType::Award3Bubble, "Award3Bubble"},
    {BubbleType::WindMillBubble, "WindMillBubble"},
    {BubbleType::GeneratorBubble, "GeneratorBubble"},
    {BubbleType::ChameleonBubble, "ChameleonBubble"},
    {BubbleType::EmptyBubble, "EmptyBubble"},
    {BubbleType::ColorRemoverBubble, "ColorRemoverBubble"},
    {BubbleType::GoldenStoneBubble, "GoldenStoneBubble"},
    {BubbleType::RainbowBubble, "RainbowBubble"},
    {BubbleType::FireBubble, "FireBubble"},
    {BubbleType::LavaBubble, "LavaBubble"},
    {BubbleType::Grid1AnimalBubble, "Grid1AnimalBubble"},
    {BubbleType::Grid3AnimalBubble, "Grid3AnimalBubble"},
    {BubbleType::DragonShieldBubble, "DragonShieldBubble"},
    {BubbleType::Grid7AnimalBubble, "Grid7AnimalBubble"},
    {BubbleType::GroupBody, "GroupBody"},
    {BubbleType::AssimilateBubble, "AssimilateBubble"},
    {BubbleType::BurnBubble, "BurnBubble"},
    {BubbleType::IceCrackBubble, "IceCrackBubble"},
    {BubbleType::DevilBubble, "DevilBubble"},
    {BubbleType::End, "End"},
};

// Two rows share the value 1, so both "RandomBubble" and "Start" read as 1, while 1 prints as the
// earlier row's name.
constexpr EnumNameTable<BubbleType::Type> kTypeTable{kTypeNames};

}  // namespace

bool BubbleType::IsGroup(Type type) {
    // Works by value range, 50 to 53, so the numbering of these enum members matters; GroupBody at
    // 100 falls outside.
    return type >= Grid1AnimalBubble && type <= Grid7AnimalBubble;
}

BubbleType::Type BubbleType::NameToType(std::string_view name) {
    // A misspelt name and the literal "None" give the same answer, so a caller cannot tell them
    // apart.
    return kTypeTable.ValueOf(name).value_or(None);
}

std::string BubbleType::TypeToName(Type type) {
    return kTypeTable.NameOrNumber(type);
}

}  // namespace KelvoGame::Bubble
