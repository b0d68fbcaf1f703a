#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/render/WorldAxes.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_corners.valid = false;
}

const std::array<Vector2, 4>& SpriteRenderer::WorldCorners() const {
    const bool kept = m_corners.valid && m_corners.flipX == flipX && m_corners.flipY == flipY;
    // While no transform anywhere has changed since the last look (a frame's views after its culling),
    // its own cannot have either.
    const std::uint64_t latest = Transform::latestVersion();
    if (kept && m_corners.seenAt == latest) return m_corners.world;
    const std::uint64_t version = transform()->version();
    if (!kept || m_corners.version != version) PlaceCorners(version);
    m_corners.seenAt = latest;
    return m_corners.world;
}

void SpriteRenderer::PlaceCorners(std::uint64_t version) const {
    const Bounds local = m_sprite->bounds();
    Vector2 low = local.min();
    Vector2 high = local.max();
    if (flipX) low.x = -std::exchange(high.x, -low.x);
    if (flipY) low.y = -std::exchange(high.y, -low.y);
    const WorldAxes axes = WorldAxes::Of(*transform());
    m_corners.valid = true;
    m_corners.version = version;
    m_corners.flipX = flipX;
    m_corners.flipY = flipY;
    m_corners.world = {axes.Point(low), axes.Point({low.x, high.y}), axes.Point(high),
                       axes.Point({high.x, low.y})};
    m_corners.bounds = WorldAxes::Enclose(m_corners.world, axes.z);
}

Bounds SpriteRenderer::bounds() const {
    if (!m_sprite) return Bounds(transform()->position(), Vector3::zero());
    WorldCorners();
    return m_corners.bounds;
}

void SpriteRenderer::Render(IRenderer& target) const {
    if (!m_sprite) return;
    const Rect uv = m_sprite->uvRect();
    float left = uv.xMin(), right = uv.xMax(), bottom = uv.yMin(), top = uv.yMax();
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(bottom, top);
    QuadItem quad;
    quad.texture = m_sprite->texture().get();
    quad.corners = WorldCorners();
    quad.uvs = {Vector2{left, bottom}, Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}};
    quad.color = m_color;
    quad.material = sharedMaterial().get();
    quad.source = this;
    target.DrawQuad(quad);
}

}  // namespace engine
