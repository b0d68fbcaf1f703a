#pragma once
#include <cstdint>

namespace KelvoGame {

// Where a sliding panel is between shown and hidden.
enum class PanelState : std::int32_t { None = 0, Openned = 1, Openning = 2, Closed = 3, Closing = 4 };

}  // namespace KelvoGame
