/*
 * Turns a sprite and its object's transform into a textured quad, keeping the world corners and
 * their box between calls. bounds() and Render() both go through WorldCorners(), which calls
 * PlaceCorners() only when something it depends on changed. That path needs a sprite, so both
 * callers test for one first.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    // The axes only notice transform changes, so a new sprite has to drop the kept corners itself.
    m_corners.valid = false;
}

const std::array<Vector2, 4>& SpriteRenderer::WorldCorners() const {
    // Update reports a move only once, so its answer must lead to new corners in this same call.
    const bool moved = m_axes.Update(*transform());
    if (moved || !m_corners.valid || m_corners.flipX != flipX || m_corners.flipY != flipY) PlaceCorners();
    return m_corners.world;
}

void SpriteRenderer::PlaceCorners() const {
    const Bounds local = m_sprite->bounds();
    Vector2 low = local.min();
    Vector2 high = local.max();
    // Mirrors the range about the pivot and keeps low below high: -1 to 3 becomes -3 to 1. The
    // picture itself is mirrored by the swapped texture coordinates in Render().
    if (flipX) low.x = -std::exchange(high.x, -low.x);
    if (flipY) low.y = -std::exchange(high.y, -low.y);
    const WorldAxes& axes = m_axes.axes();
    m_corners.valid = true;
    m_corners.flipX = flipX;
    m_corners.flipY = flipY;
    m_corners.world = {axes.Point(low), axes.Point({low.x, high.y}), axes.Point(high),
                       axes.Point({high.x, low.y})};
    m_corners.bounds = WorldAxes::Enclose(m_corners.world, axes.z);
}

Bounds SpriteRenderer::bounds() const {
    if (!m_sprite) return Bounds(transform()->position(), Vector3::zero());
    // Called only to refresh the kept box.
    WorldCorners();
    return m_corners.bounds;
}

void SpriteRenderer::Render(IRenderer& target) const {
    if (!m_sprite) return;
    const Rect uv = m_sprite->uvRect();
    float left = uv.xMin(), right = uv.xMax(), bottom = uv.yMin(), top = uv.yMax();
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(bottom, top);
    // Each member written once, in place.
    const QuadItem quad{
        .texture = m_sprite->texture().get(),
        .corners = WorldCorners(),
        .uvs = {Vector2{left, bottom}, Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}},
        .color = m_color,
        .material = sharedMaterial().get(),
        .source = this,
    };
    target.DrawQuad(quad);
}

}  // namespace engine
