#pragma once
#include <cstdint>
#include <string_view>

namespace KelvoGame::UI::InOut {

// The two sets of an in/out animation.
enum class UIAnimationType : int32_t { In = 0, Out = 1 };

// The four tweens of a set, in the order they are started.
enum class UIBaseAnimationType : int32_t { Move = 0, Scale = 1, Rotate = 2, Fade = 3 };

// Where a move entry takes the object: relative to where it started (the edges, a whole parent size
// away), to a place relative to the parent's centre (corners and middles), or to a given place.
enum class MoveType : int32_t {
    ParentPosition = 0,
    LocalPosition = 1,
    TopScreenEdge = 2,
    RightScreenEdge = 3,
    BottomScreenEdge = 4,
    LeftScreenEdge = 5,
    TopLeft = 6,
    TopCenter = 7,
    TopRight = 8,
    MiddleLeft = 9,
    MiddleCenter = 10,
    MiddleRight = 11,
    BottomLeft = 12,
    BottomCenter = 13,
    BottomRight = 14,
};

inline constexpr int kAnimationTypeCount = 2;
inline constexpr int kBaseAnimationTypeCount = 4;

// "In" or "Out", for the completion log line.
constexpr std::string_view ToName(UIAnimationType type) {
    return type == UIAnimationType::In ? "In" : "Out";
}

}  // namespace KelvoGame::UI::InOut
