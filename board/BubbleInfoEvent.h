#pragma once
#include <cstdint>

namespace KelvoGame::Bubble {

// A bubble's cell and kind, as an early board event carried them.
struct BubbleInfoEvent {
    BubbleInfoEvent(int x_, int y_, uint8_t type_) : x(x_), y(y_), type(type_) {}

    int x;
    int y;
    uint8_t type;
};

}  // namespace KelvoGame::Bubble
