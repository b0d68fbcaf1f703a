/*
 * Builds the mesh for a sprite and reports the size it asks of the layout. OnPopulateMesh first
 * fits the drawing rect, then emits one quad, up to nine sliced pieces, or a filled part. Quads
 * and fans both derive their texture coordinates from UvRect, so a missing sprite still draws with
 * the full 0 to 1 range. Border sizes, native size and preferred size all go through
 * pixelsPerUnit, which keeps them in the same canvas units.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Where a point of `area` falls in `uv`, the texture rect drawn over it.
Vector2 UvAt(Vector2 point, const Rect& area, const Rect& uv) {
    // An area with no width or height maps to the near edge of the uv rect instead of dividing by
    // zero.
    float u = area.width == 0.0f ? 0.0f : (point.x - area.x) / area.width;
    float v = area.height == 0.0f ? 0.0f : (point.y - area.y) / area.height;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

void AddQuad(VertexHelper& mesh, const Rect& area, const Rect& uv, Color color) {
    mesh.AddUIVertexQuad({UIVertex{{area.xMin(), area.yMin()}, color, {uv.xMin(), uv.yMin()}},
                          UIVertex{{area.xMin(), area.yMax()}, color, {uv.xMin(), uv.yMax()}},
                          UIVertex{{area.xMax(), area.yMax()}, color, {uv.xMax(), uv.yMax()}},
                          UIVertex{{area.xMax(), area.yMin()}, color, {uv.xMax(), uv.yMin()}}});
}

// Where a ray from `from`, a point of the rect, leaves it.
Vector2 ExitPoint(const Rect& area, Vector2 from, float angle) {
    Vector2 direction{std::cos(angle), std::sin(angle)};
    // The nearer of the two edges ahead ends the ray. From the centre of a 100 by 50 rect at 45
    // degrees, the side is about 70.7 away and the top about 35.4, so the ray leaves through the
    // top.
    float reach = Mathf::Infinity;
    // A direction that runs along an edge (a rounding error away from it) does not count on that axis.
    if (std::fabs(direction.x) > 1e-6f)
        reach = std::min(reach, ((direction.x > 0.0f ? area.xMax() : area.xMin()) - from.x) / direction.x);
    if (std::fabs(direction.y) > 1e-6f)
        reach = std::min(reach, ((direction.y > 0.0f ? area.yMax() : area.yMin()) - from.y) / direction.y);
    return from + direction * reach;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    // A new sprite can change the texture and the preferred size as well as the mesh, so dirtying
    // the vertices alone is not enough.
    SetAllDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == m_fillMethod) return;
    m_fillMethod = method;
    // The same number names another place under each method: 1 is Right for Horizontal, Top for
    // Vertical and TopLeft for Radial90.
    m_fillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    SetMeshValue(m_fillAmount, Mathf::Clamp01(amount));
}

float Image::pixelsPerUnit() const {
    float spritePixelsPerUnit = m_sprite ? m_sprite->pixelsPerUnit() : Sprite::kDefaultPixelsPerUnit;
    Canvas* owner = canvas();
    // A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 100 sprite pixels
    // cover 50 canvas units.
    return spritePixelsPerUnit /
           (owner ? owner->referencePixelsPerUnit() : Canvas::kDefaultReferencePixelsPerUnit);
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!m_sprite || !rect) return;
    // With both anchors at one point the size delta is the whole size; with anchors apart it would
    // be added to the span between them.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(m_sprite->rect().size() / pixelsPerUnit());
    SetAllDirty();
}

const Texture* Image::mainTexture() const {
    return m_sprite ? m_sprite->texture().get() : nullptr;
}

Vector2 Image::PreferredSize() const {
    if (!m_sprite) return Vector2::zero();
    if (m_type == Type::Sliced) {
        // The borders are the least a sliced sprite needs, as its middle can stretch from nothing.
        const Sprite::Border& border = m_sprite->border();
        return Vector2{border.left + border.right, border.bottom + border.top} / pixelsPerUnit();
    }
    return m_sprite->rect().size() / pixelsPerUnit();
}

Rect Image::UvRect() const {
    return m_sprite ? m_sprite->uvRect() : Rect{0.0f, 0.0f, 1.0f, 1.0f};
}

Rect Image::DrawingRect() const {
    RectTransform* rect = rectTransform();
    Rect area = rect->rect();
    // The height tests also protect the two divisions below. Sliced images keep the whole rect,
    // since their borders already hold their shape.
    if (!m_preserveAspect || !m_sprite || m_type == Type::Sliced || m_sprite->rect().height <= 0.0f ||
        area.height == 0.0f)
        return area;
    float spriteRatio = m_sprite->rect().width / m_sprite->rect().height;
    Vector2 pivot = rect->pivot();
    // In a 300 by 100 rect a sprite of ratio 2 becomes 200 wide. The 100 left over is split by the
    // pivot, so a pivot of 0.5 moves the left edge in by 50.
    if (area.width / area.height > spriteRatio) {
        float width = area.height * spriteRatio;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    } else {
        float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    }
    return area;
}

void Image::OnPopulateMesh(VertexHelper& mesh) const {
    Rect area = DrawingRect();
    switch (m_type) {
        case Type::Simple:
            AddQuad(mesh, area, UvRect(), color());
            break;
        case Type::Sliced:
            AddSliced(mesh, area);
            break;
        case Type::Filled:
            AddFilled(mesh, area);
            break;
    }
}

void Image::AddSliced(VertexHelper& mesh, const Rect& area) const {
    Rect outer = UvRect();
    if (!m_sprite) {
        AddQuad(mesh, area, outer, color());
        return;
    }
    const Sprite::Border& border = m_sprite->border();
    float scale = pixelsPerUnit();
    // Opposite borders sit two apart, so `axis` and `axis + 2` below pick left and right, then
    // bottom and top.
    std::array<float, 4> edges{border.left / scale, border.bottom / scale, border.right / scale,
                               border.top / scale};
    // Borders wider than the rect shrink alike to meet in the middle.
    for (int axis = 0; axis < 2; ++axis) {
        float size = axis == 0 ? area.width : area.height;
        float combined = edges[axis] + edges[axis + 2];
        // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which keeps the cut lines
        // from crossing.
        if (combined != 0.0f && size < combined) {
            edges[axis] *= size / combined;
            edges[axis + 2] *= size / combined;
        }
    }
    // Recovers the texture's size in pixels: a sprite 64 pixels wide spanning 0.25 of the texture
    // gives 256, and a border of 16 pixels then takes 0.0625 in uv.
    float textureWidth = m_sprite->rect().width / outer.width;
    float textureHeight = m_sprite->rect().height / outer.height;
    std::array<float, 4> xs{area.xMin(), area.xMin() + edges[0], area.xMax() - edges[2], area.xMax()};
    std::array<float, 4> ys{area.yMin(), area.yMin() + edges[1], area.yMax() - edges[3], area.yMax()};
    // Uses the border in sprite pixels, not the shrunk `edges`, so a squeezed border still shows
    // all of its part of the sprite.
    std::array<float, 4> us{outer.xMin(), outer.xMin() + border.left / textureWidth,
                            outer.xMax() - border.right / textureWidth, outer.xMax()};
    std::array<float, 4> vs{outer.yMin(), outer.yMin() + border.bottom / textureHeight,
                            outer.yMax() - border.top / textureHeight, outer.yMax()};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !m_fillCenter) continue;
            Rect piece = Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]);
            // A missing border, or a middle squeezed out by the borders, leaves a piece with no
            // area.
            if (piece.width <= 0.0f || piece.height <= 0.0f) continue;
            AddQuad(mesh, piece, Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color());
        }
    }
}

void Image::AddFilled(VertexHelper& mesh, const Rect& area) const {
    if (m_fillAmount <= 0.0f) return;
    if (m_fillAmount >= 1.0f) {
        AddQuad(mesh, area, UvRect(), color());
        return;
    }
    // Only the far end moves, unless the origin is Right or Top. At 0.25 from the right, a 200
    // wide area shows its last 50.
    Rect shown = area;
    if (m_fillMethod == FillMethod::Horizontal) {
        shown.width = area.width * m_fillAmount;
        if (m_fillOrigin == static_cast<int>(OriginHorizontal::Right)) shown.x = area.xMax() - shown.width;
    } else if (m_fillMethod == FillMethod::Vertical) {
        shown.height = area.height * m_fillAmount;
        if (m_fillOrigin == static_cast<int>(OriginVertical::Top)) shown.y = area.yMax() - shown.height;
    } else {
        AddRadial(mesh, area);
        return;
    }
    Rect uv = UvRect();
    // The uvs are cut in the same proportion as the rect, so the fill uncovers the sprite rather
    // than squashing it.
    Vector2 uvMin = UvAt(shown.min(), area, uv);
    Vector2 uvMax = UvAt(shown.max(), area, uv);
    AddQuad(mesh, shown, Rect::MinMaxRect(uvMin.x, uvMin.y, uvMax.x, uvMax.y), color());
}

void Image::AddRadial(VertexHelper& mesh, const Rect& area) const {
    // The filled part is where a hand turning about `centre` has swept, cut to the rect: a fan from
    // the centre through the hand's start, the corners it passed, and the hand now.
    constexpr float kQuarter = Mathf::PI * 0.5f;
    Vector2 centre = area.center();
    float start = 0.0f;
    float span = 2.0f * Mathf::PI;
    // SetFillOrigin stores any number, and this one indexes the four-entry tables below.
    int origin = std::clamp(m_fillOrigin, 0, 3);
    if (m_fillMethod == FillMethod::Radial360) {
        start = -kQuarter + static_cast<float>(origin) * kQuarter;  // bottom, right, top, left
    } else {
        float inward = 0.0f;
        if (m_fillMethod == FillMethod::Radial180) {
            static constexpr std::array<Vector2, 4> kEdges{Vector2{0.5f, 0.0f}, Vector2{0.0f, 0.5f},
                                                           Vector2{0.5f, 1.0f}, Vector2{1.0f, 0.5f}};
            static constexpr std::array<float, 4> kInward{1.0f, 0.0f, -1.0f, 2.0f};  // in quarter turns
            centre = area.min() + Vector2::Scale(area.size(), kEdges[static_cast<std::size_t>(origin)]);
            // `inward` points from the pivot into the rect, along the middle of the sweep.
            inward = kInward[static_cast<std::size_t>(origin)] * kQuarter;
            span = Mathf::PI;
        } else {
            static constexpr std::array<Vector2, 4> kCorners{Vector2{0.0f, 0.0f}, Vector2{0.0f, 1.0f},
                                                             Vector2{1.0f, 1.0f}, Vector2{1.0f, 0.0f}};
            static constexpr std::array<float, 4> kInward{0.5f, -0.5f, -1.5f, 1.5f};
            centre = area.min() + Vector2::Scale(area.size(), kCorners[static_cast<std::size_t>(origin)]);
            inward = kInward[static_cast<std::size_t>(origin)] * kQuarter;
            span = kQuarter;
        }
        // Clockwise starts on the side the hand turns away from.
        start = inward + (m_fillClockwise ? 0.5f : -0.5f) * span;
    }
    // Angles grow counterclockwise, so a clockwise turn is negative.
    float turn = (m_fillClockwise ? -1.0f : 1.0f) * span * m_fillAmount;

    std::vector<std::pair<float, Vector2>> passed;  // the corners the hand went by, and how far it had turned
    for (Vector2 corner :
         {area.min(), Vector2{area.xMin(), area.yMax()}, area.max(), Vector2{area.xMax(), area.yMin()}}) {
        // A hand fixed at a corner has no direction to that corner, which is already the fan's
        // hub.
        if ((corner - centre).sqrMagnitude() < 1e-12f) continue;
        float angle = std::atan2(corner.y - centre.y, corner.x - centre.x);
        // Measures how far the hand turns to reach the corner, brought into 0 to 2 pi. In a
        // square, clockwise from the bottom (-90 degrees), the bottom left corner at -135 gives 45
        // and the top left at 135 gives -225, hence 135.
        float along = std::fmod((angle - start) * (turn < 0.0f ? -1.0f : 1.0f), 2.0f * Mathf::PI);
        if (along < 0.0f) along += 2.0f * Mathf::PI;
        // Corners at either end of the sweep are left out, because ExitPoint already supplies
        // those points and repeats would make empty triangles.
        if (along > 1e-5f && along < std::fabs(turn) - 1e-5f) passed.emplace_back(along, corner);
    }
    // The corners were visited in a fixed order; the fan needs them in the order the hand meets
    // them.
    std::sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> outline{ExitPoint(area, centre, start)};
    for (const auto& [along, corner] : passed)
        outline.push_back(corner);
    outline.push_back(ExitPoint(area, centre, start + turn));

    Rect uv = UvRect();
    // The mesh may already hold vertices, so indices count from here.
    int hub = mesh.currentVertCount();
    mesh.AddVert(centre, color(), UvAt(centre, area, uv));
    for (Vector2 point : outline)
        mesh.AddVert(point, color(), UvAt(point, area, uv));
    // Each neighbouring pair on the outline makes a triangle with the hub. A Radial360 fill at one
    // half passes two corners, giving four outline points and three triangles.
    for (int i = 1; i < static_cast<int>(outline.size()); ++i)
        mesh.AddTriangle(hub, hub + i, hub + i + 1);
}

}  // namespace engine
