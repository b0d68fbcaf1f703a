#pragma once
#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// A part of a texture drawn as a picture in the world: its rectangle in the texture, the pivot it
// turns and is placed about, and how many texture pixels make one world unit.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // `rect` in pixels from the texture's bottom-left corner; `pivot` normalised within the rect, (0.5, 0.5)
    // its centre. A rect reaching outside the texture is clipped to it and a pixels-per-unit below or at 0
    // becomes the default, each with an error; without a texture there is no sprite (logged).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);
    // The whole texture, pivot at its centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    Vector2 pivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }

    // Pixels at each edge that a sliced UI image keeps at their size while its middle stretches.
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
    };
    const Border& border() const { return m_border; }
    void SetBorder(Border border) { m_border = border; }

    // In world units, in the sprite's own space where the pivot is the origin (z size 0).
    Bounds bounds() const;
    // The rect in texture coordinates, (0, 0) being the texture's bottom-left corner and (1, 1) its
    // top-right.
    Rect uvRect() const;

private:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

    std::string m_name;
    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    Border m_border;
};

}  // namespace engine
