#pragma once
#include "engine/math/Color.h"

namespace engine {

// A component with one colour that others may drive: clip animations animate it, tweens fade it.
// Sprite renderers and text meshes are colour targets; so can UI graphics be.
class IColorTarget {
public:
    virtual Color color() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~IColorTarget() = default;
};

}  // namespace engine
