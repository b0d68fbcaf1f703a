#pragma once

namespace engine {

// How a rotation tween turns towards its end angles (Euler degrees).
enum class RotateMode {
    Fast,           // the short way round on each axis, never more than 180 degrees
    FastBeyond360,  // the full difference: 0 to 720 turns twice
};

}  // namespace engine
