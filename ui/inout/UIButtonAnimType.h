#pragma once
#include <cstdint>
#include <string_view>

namespace KelvoGame::UI::InOut {

// The press animation (punches) and the four loop animations of a button.
enum class UIButtonAnimType : int32_t { Click = 0, Normal = 1, HighLight = 2, Custom1 = 3, Custom2 = 4 };

inline constexpr int kButtonAnimTypeCount = 5;

constexpr std::string_view ToName(UIButtonAnimType type) {
    constexpr std::string_view names[] = {"Click", "Normal", "HighLight", "Custom1", "Custom2"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < kButtonAnimTypeCount ? names[index] : std::string_view("?");
}

}  // namespace KelvoGame::UI::InOut
