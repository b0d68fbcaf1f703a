#pragma once
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Material;
class Mesh;
class Renderer;
class Texture;

// A runtime mesh placed in the world: triangles of the mesh's vertices, its texture coordinates and
// vertex colours (when it has them) read from the mesh.
struct MeshItem {
    const Mesh* mesh = nullptr;
    std::span<const Vector2> positions;  // world x and y of every vertex, in the mesh's order
    const Texture* texture = nullptr;    // the material's main texture; null: untextured
    Color color = Color::white();        // the material's colour
    const Material* material = nullptr;
    const Renderer* source = nullptr;
};

}  // namespace engine
