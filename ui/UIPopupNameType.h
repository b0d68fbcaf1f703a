#pragma once
#include <cstdint>
#include <string>

namespace KelvoGame::UI {

// The popup slots of the popup manager. The member names are stored: a popup's tutorial mark is the
// preference named after the member followed by "Toturial".
enum class UIPopupNameType : int32_t {
    StartGame = 0,
    Win = 1,
    Paused = 2,
    QuitPlay = 3,
    Lose = 4,
    FacebookLogin = 5,
    UnlockItem = 6,
    BuyBooster = 7,
    RateSupplement = 8,
    HaveFun = 9,
    FreeVideoSupplement = 10,
    HintAwardCoin = 11,
    Toturial1 = 12,
    Toturial2 = 13,
    Toturial3 = 14,
    Toturial4 = 15,
    Toturial5 = 16,
    Toturial6 = 17,
    Toturial7 = 18,
    TaskHint = 19,
    Other = 20,
    Count = 21,
};

// The member name; a value without a member gives its digits.
std::string ToName(UIPopupNameType name);

}  // namespace KelvoGame::UI
