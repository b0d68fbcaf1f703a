#pragma once
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Material;
class Renderer;
class Texture;

// A textured four-cornered shape in world units: a sprite, a particle, a UI image piece.
struct QuadItem {
    const Texture* texture = nullptr;  // null: a plain quad in `color`
    // World x and y of the quad's own bottom-left, top-left, top-right and bottom-right corners (as
    // they were before rotation).
    std::array<Vector2, 4> corners;
    // Texture coordinates at the same corners, (0, 0) the texture's bottom-left; flips are in here.
    std::array<Vector2, 4> uvs;
    Color color = Color::white();  // tint, alpha included; the material's colour applies on top
    const Material* material = nullptr;
    const Renderer* source = nullptr;  // the component it came from, for tests and debugging
};

}  // namespace engine
