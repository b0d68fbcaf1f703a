#pragma once
#include <array>
#include <memory>

#include "engine/render/IColorTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldAxes.h"

namespace engine {

// Draws a sprite at its object: the sprite's pivot on the object's position, turned and scaled with
// it, tinted by `color`. Flips mirror the picture about the pivot.
class SpriteRenderer : public Renderer, public IColorTarget {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    // Null draws nothing.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color color() const override { return m_color; }
    void SetColor(Color color) override { m_color = color; }
    bool flipX = false;
    bool flipY = false;

    // Around the drawn picture; without a sprite, an empty box at the object's position.
    Bounds bounds() const override;

private:
    void Render(IRenderer& target) const override;
    // The corners of the drawn picture in world x and y, in QuadItem's order, and the box around
    // them. Culling and drawing both need them each frame; they are worked out again only when the
    // transform, the sprite or the flips changed.
    const std::array<Vector2, 4>& WorldCorners() const;
    void PlaceCorners() const;

    struct Corners {
        bool valid = false;
        bool flipX = false;
        bool flipY = false;
        std::array<Vector2, 4> world;
        Bounds bounds;
    };

    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
    mutable KeptWorldAxes m_axes;
    mutable Corners m_corners;
};

}  // namespace engine
