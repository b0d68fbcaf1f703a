/*
 * Places a text block in the world from its object's transform. bounds() measures the block and
 * maps its corners itself, while Render() passes the font-pixel scale and anchor on and leaves the
 * layout to the target. Both use the same axes and pixel size, so the box and the drawn text
 * agree.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/TextBlock.h"
#include "engine/render/TextMeasure.h"
#include "engine/render/WorldAxes.h"
#include "engine/scene/Transform.h"

namespace engine {

std::array<Vector2, 4> TextMesh::WorldCorners(const WorldAxes& axes) const {
    const Vector2 size = TextBlock::Size(text, EffectiveFontSize(), lineSpacing, TextMeasure::Current());
    const Vector2 at = TextBlock::AnchorPoint(anchor);
    const float pixel = characterSize * kUnitsPerFontPixel;
    // Shifts the block so that its anchor lands on the origin: 80x16 font pixels at 0.1 with
    // UpperLeft (0, 1) span (0, -1.6) to (8, 0).
    const Vector2 low{-at.x * size.x * pixel, -at.y * size.y * pixel};
    const Vector2 high{low.x + size.x * pixel, low.y + size.y * pixel};
    return {axes.Point(low), axes.Point({low.x, high.y}), axes.Point(high), axes.Point({high.x, low.y})};
}

const WorldAxes& TextMesh::Axes() const {
    // The result can be ignored because nothing else is kept; the text is measured anew for each
    // bounds() call.
    m_axes.Update(*transform());
    return m_axes.axes();
}

Bounds TextMesh::bounds() const {
    const WorldAxes& axes = Axes();
    const std::array<Vector2, 4> corners = WorldCorners(axes);
    return WorldAxes::Enclose(corners, axes.z);
}

void TextMesh::Render(IRenderer& target) const {
    if (text.empty()) return;
    const WorldAxes& axes = Axes();
    const float pixel = characterSize * kUnitsPerFontPixel;
    TextItem item;
    // A view of the member string, valid only while that string is alive and unchanged.
    item.text = text;
    item.position = axes.origin;
    item.pixelRight = axes.right * pixel;
    item.pixelUp = axes.up * pixel;
    item.fontSize = EffectiveFontSize();
    item.lineSpacing = lineSpacing;
    item.anchor = anchor;
    item.alignment = alignment;
    item.color = m_color;
    item.source = this;
    target.DrawText(item);
}

}  // namespace engine
