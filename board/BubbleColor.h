#pragma once

namespace KelvoGame::Bubble {

// The bubble colours, a signed 32-bit value as the level files store it.
class BubbleColor {
public:
    enum class Color : int;
};

}  // namespace KelvoGame::Bubble
