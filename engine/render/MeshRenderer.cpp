/*
 * Gathers the mesh and material of an object into one draw item in world coordinates and works out
 * its world box. Both paths look the mesh up through FindMesh and turn its vertices or box corners
 * with WorldAxes.
 */
#include "engine/render/MeshRenderer.h"

#include <array>

#include "engine/render/WorldAxes.h"
#include "engine/scene/GameObject.h"

namespace engine {

const Mesh* MeshRenderer::FindMesh() const {
    // Looked up again on later calls for as long as no filter has been found.
    if (!m_filter) m_filter = GetComponent<MeshFilter>();
    return m_filter ? m_filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = FindMesh();
    if (!mesh || mesh->vertices().empty()) return Bounds(transform()->position(), Vector3::zero());
    const Vector3 low = mesh->bounds().min();
    const Vector3 high = mesh->bounds().max();
    const WorldAxes axes = WorldAxes::Of(*transform());
    // All four corners are turned, since after a rotation any of them may be the outermost.
    const std::array<Vector2, 4> corners{axes.Point(low), axes.Point({low.x, high.y}), axes.Point(high),
                                         axes.Point({high.x, low.y})};
    return WorldAxes::Enclose(corners, axes.z);
}

void MeshRenderer::Render(IRenderer& target) const {
    const Mesh* mesh = FindMesh();
    if (!mesh || mesh->triangles().empty()) return;
    const WorldAxes axes = WorldAxes::Of(*transform());
    m_worldPositions.clear();
    for (const Vector3& v : mesh->vertices())
        m_worldPositions.push_back(axes.Point(v));
    const Material& material = *sharedMaterial();
    MeshItem item;
    item.mesh = mesh;
    // A view into m_worldPositions, so it holds only until the next Render refills that buffer.
    item.positions = m_worldPositions;
    item.texture = material.mainTexture().get();
    item.color = material.color();
    item.material = &material;
    item.source = this;
    target.DrawMesh(item);
}

}  // namespace engine
