/*
 * Translates between item kinds and the names used in preference keys, with one table serving both
 * directions so that their spellings cannot drift apart.
 */
#include "app/GameItem.h"

#include "core/EnumNameTable.h"

namespace KelvoGame::Bubble {

namespace {

// Changing a string here changes the keys built from it, so counts and unlock marks saved under
// the old name would no longer be found.
constexpr EnumName<GameItem::Type> kItemNames[] = {
    {GameItem::None, "None"},
    {GameItem::Coin, "Coin"},
    {GameItem::Gem, "Gem"},
    {GameItem::Heart, "Heart"},
    {GameItem::LavaBubble, "LavaBubble"},
    {GameItem::RainbowBuble, "RainbowBuble"},
    {GameItem::FireBubble, "FireBubble"},
    {GameItem::BombBubble, "BombBubble"},
    {GameItem::MagicBottle, "MagicBottle"},
    {GameItem::Award10, "Award10"},
    {GameItem::AimingLine, "AimingLine"},
    {GameItem::DoubleCoins, "DoubleCoins"},
    {GameItem::Shield, "Shield"},
    {GameItem::Award8, "Award8"},
    {GameItem::ReliveCoin, "ReliveCoin"},
    {GameItem::End, "End"},
};

constexpr EnumNameTable<GameItem::Type> kItemTable{kItemNames};

}  // namespace

// A result of None can mean either the name "None" or an unknown name.
GameItem::Type GameItem::ToType(std::string_view name) {
    return kItemTable.ValueOf(name).value_or(None);
}

std::string GameItem::ToName(Type type) {
    return kItemTable.NameOrNumber(type);
}

}  // namespace KelvoGame::Bubble
