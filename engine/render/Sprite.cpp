/*
 * Builds sprites through checked factories and derives their world-space and texture-space boxes.
 * Both Create overloads end in the same checks, which repair a bad rect or scale and give up only
 * when there is no texture. The private constructor therefore receives values that bounds() and
 * uvRect() can divide by.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace engine {

// The name is read from the parameter before the move empties it; this relies on m_name being
// declared ahead of m_texture.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : m_name(texture->name()),
      m_texture(std::move(texture)),
      m_rect(rect),
      m_pivot(pivot),
      m_pixelsPerUnit(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite: cannot make a sprite without a texture");
        return nullptr;
    }
    const float width = static_cast<float>(texture->width());
    const float height = static_cast<float>(texture->height());
    // Edges are clamped, not sizes: x 50 with width 100 on a 128-pixel texture keeps 50 to 128, so
    // width 78. A rect wholly outside collapses to zero size.
    const Rect clipped =
        Rect::MinMaxRect(std::clamp(rect.xMin(), 0.0f, width), std::clamp(rect.yMin(), 0.0f, height),
                         std::clamp(rect.xMax(), 0.0f, width), std::clamp(rect.yMax(), 0.0f, height));
    if (!(clipped == rect)) {
        Log::Error("Sprite: the rect (", rect.x, ", ", rect.y, ", ", rect.width, ", ", rect.height,
                   ") reaches outside the texture '", texture->name(), "' of ", texture->width(), "x",
                   texture->height());
    }
    // Written as a negated test so that NaN also gets the default.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Error("Sprite: pixels per unit must be above 0, not ", pixelsPerUnit);
        pixelsPerUnit = kDefaultPixelsPerUnit;
    }
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), clipped, pivot, pixelsPerUnit));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    // Handing null on lets the other overload log the error.
    if (!texture) return Create(nullptr, {});
    const Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole);
}

Bounds Sprite::bounds() const {
    const Vector2 size = m_rect.size() / m_pixelsPerUnit;
    // The rect's centre as seen from the pivot: 200x100 pixels at 100 per unit with pivot (0, 0)
    // gives size (2, 1) and centre (1, 0.5).
    const Vector2 centre = Vector2::Scale(Vector2{0.5f, 0.5f} - m_pivot, size);
    return Bounds(Vector3(centre), Vector3(size));
}

Rect Sprite::uvRect() const {
    const float width = static_cast<float>(m_texture->width());
    const float height = static_cast<float>(m_texture->height());
    return {m_rect.x / width, m_rect.y / height, m_rect.width / width, m_rect.height / height};
}

}  // namespace engine
