#pragma once
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"

namespace engine {

// Draws the mesh of the mesh filter on its object with its material: the material's main texture
// over the mesh's texture coordinates, tinted by the material's colour and the vertex colours.
class MeshRenderer : public Renderer {
public:
    // The mesh's box turned into the world; without a mesh, an empty box at the object's position.
    Bounds bounds() const override;

private:
    void Render(IRenderer& target) const override;
    const Mesh* FindMesh() const;

    mutable Ref<MeshFilter> m_filter;               // found on first use
    mutable std::vector<Vector2> m_worldPositions;  // reused from frame to frame
};

}  // namespace engine
