#include "engine/render/TextMesh.h"

#include <algorithm>
#include <string_view>

#include "engine/render/TextMeasure.h"
#include "engine/render/WorldAxes.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The anchor's place in the block, (0, 0) its bottom-left and (1, 1) its top-right.
Vector2 AnchorPoint(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

}  // namespace

std::array<Vector2, 4> TextMesh::WorldCorners(const WorldAxes& axes) const {
    const TextMeasure& measure = TextMeasure::Current();
    const int size = EffectiveFontSize();
    float width = 0.0f;
    int lines = 0;
    for (std::string_view rest = text;; ++lines) {
        const std::size_t end = rest.find('\n');
        width = std::max(width, measure.MeasureLine(rest.substr(0, end), size).x);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    const float lineHeight = measure.LineHeight(size);
    const float height = lineHeight + static_cast<float>(lines) * lineHeight * lineSpacing;
    const Vector2 at = AnchorPoint(anchor);
    const float pixel = characterSize * kUnitsPerFontPixel;
    const Vector2 low{-at.x * width * pixel, -at.y * height * pixel};
    const Vector2 high{low.x + width * pixel, low.y + height * pixel};
    return {axes.Point(low), axes.Point({low.x, high.y}), axes.Point(high), axes.Point({high.x, low.y})};
}

Bounds TextMesh::bounds() const {
    const WorldAxes axes = WorldAxes::Of(*transform());
    const std::array<Vector2, 4> corners = WorldCorners(axes);
    return WorldAxes::Enclose(corners, axes.z);
}

void TextMesh::Render(IRenderer& target) const {
    if (text.empty()) return;
    const WorldAxes axes = WorldAxes::Of(*transform());
    const float pixel = characterSize * kUnitsPerFontPixel;
    TextItem item;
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
