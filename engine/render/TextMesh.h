#pragma once
#include <array>
#include <string>

#include "engine/render/IColorTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/WorldAxes.h"

namespace engine {

// Text in the world (score labels, the shot counter). At character size 1 one font pixel is 0.1 world
// units, so a 16-pixel font stands 1.6 units tall; the object's scale and rotation apply on top.
class TextMesh : public Renderer, public IColorTarget {
public:
    static constexpr int kDefaultFontSize = 16;  // what a font size of 0 means
    static constexpr float kUnitsPerFontPixel = 0.1f;

    std::string text;  // UTF-8; '\n' breaks lines
    int fontSize = 0;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;

    Color color() const override { return m_color; }
    void SetColor(Color color) override { m_color = color; }

    // Around the text block as the installed text measure sizes it.
    Bounds bounds() const override;

private:
    void Render(IRenderer& target) const override;
    int EffectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
    // The block's corners in world x and y, in QuadItem's order.
    std::array<Vector2, 4> WorldCorners(const WorldAxes& axes) const;
    const WorldAxes& Axes() const;

    Color m_color = Color::white();
    mutable KeptWorldAxes m_axes;
};

}  // namespace engine
