#pragma once
#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;  // 0..1
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1
};

// Colour over a 0..1 span, blended linearly between keys; colour and alpha have keys of their own.
// Without keys it is opaque white.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientColorKey> colorKeys,
             std::initializer_list<GradientAlphaKey> alphaKeys) {
        SetKeys(colorKeys, alphaKeys);
    }

    // Sorted by time on the way in.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
};

}  // namespace engine
