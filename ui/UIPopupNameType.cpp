/*
 * Turns a popup name into text by a table fixed at compile time. UIManager uses it to name the
 * popup in its error for a value outside the slots.
 */
#include "ui/UIPopupNameType.h"

#include "core/EnumNameTable.h"

namespace KelvoGame::UI {

namespace {

using T = UIPopupNameType;

// C++ keeps no enumerator names at run time, so each is spelled out, and a new enumerator needs
// its own row. Other and Count are listed too, though AddPopup accepts neither as a slot.
constexpr EnumName<T> kPopupNames[] = {
    {T::StartGame, "StartGame"},
    {T::Win, "Win"},
    {T::Paused, "Paused"},
    {T::QuitPlay, "QuitPlay"},
    {T::Lose, "Lose"},
    {T::FacebookLogin, "FacebookLogin"},
    {T::UnlockItem, "UnlockItem"},
    {T::BuyBooster, "BuyBooster"},
    {T::RateSupplement, "RateSupplement"},
    {T::HaveFun, "HaveFun"},
    {T::FreeVideoSupplement, "FreeVideoSupplement"},
    {T::HintAwardCoin, "HintAwardCoin"},
    {T::Toturial1, "Toturial1"},
    {T::Toturial2, "Toturial2"},
    {T::Toturial3, "Toturial3"},
    {T::Toturial4, "Toturial4"},
    {T::Toturial5, "Toturial5"},
    {T::Toturial6, "Toturial6"},
    {T::Toturial7, "Toturial7"},
    {T::TaskHint, "TaskHint"},
    {T::Other, "Other"},
    {T::Count, "Count"},
};

constexpr EnumNameTable<T> kPopupTable{kPopupNames};

}  // namespace

std::string ToName(UIPopupNameType name) {
    return kPopupTable.NameOrNumber(name);
}

}  // namespace KelvoGame::UI
