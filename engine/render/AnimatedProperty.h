#pragma once

namespace engine {

// What a clip curve drives on the object at its path: the transform's local values, the colour of
// its colour target (a sprite renderer, a text mesh) or whether the object is active (above 0.5).
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerX,  // degrees
    LocalEulerY,
    LocalEulerZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active,
};

}  // namespace engine
