#pragma once

namespace engine {

// Which point of a text block sits at its position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How the lines of a text block line up with each other.
enum class TextAlignment { Left, Center, Right };

}  // namespace engine
