#pragma once

namespace KelvoGame::Bubble {

// The bubble kinds, a signed 32-bit value as the level files store it.
class BubbleType {
public:
    enum class Type : int;
};

}  // namespace KelvoGame::Bubble
