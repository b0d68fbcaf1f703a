/*
 * Keeps run-time geometry consistent by checking each attribute against the current vertices
 * before storing it. Call SetVertices first, then set coordinates, colours and triangles, since
 * their checks use the vertex count of that moment. Bounds follow SetVertices by themselves, but
 * normals change only when RecalculateNormals or Clear is called.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    m_vertices = std::move(vertices);
    RecalculateBounds();
}

// A count of 0 passes, so an empty list removes the attribute.
bool Mesh::FitsVertices(std::size_t count, const char* what) const {
    if (count == 0 || count == m_vertices.size()) return true;
    Log::Error("Mesh: '", name, "' has ", m_vertices.size(), " vertices but ", count, " ", what);
    return false;
}

bool Mesh::SetUV(std::vector<Vector2> uv) {
    if (!FitsVertices(uv.size(), "texture coordinates")) return false;
    m_uv = std::move(uv);
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
    if (!FitsVertices(colors.size(), "colours")) return false;
    m_colors = std::move(colors);
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    const int count = static_cast<int>(m_vertices.size());
    // With 4 vertices the valid indices are 0 to 3. A refused list leaves the earlier triangles in
    // place.
    if (triangles.size() % 3 != 0 ||
        std::any_of(triangles.begin(), triangles.end(), [count](int i) { return i < 0 || i >= count; })) {
        Log::Error("Mesh: '", name, "' refuses ", triangles.size(), " triangle indices for ", count,
                   " vertices");
        return false;
    }
    m_triangles = std::move(triangles);
    return true;
}

void Mesh::RecalculateNormals() {
    m_normals.assign(m_vertices.size(), Vector3::zero());
    for (std::size_t t = 0; t + 2 < m_triangles.size(); t += 3) {
        const auto i = [&](std::size_t k) { return static_cast<std::size_t>(m_triangles[t + k]); };
        // The cross product is left unnormalised; its length is twice the triangle's area, so
        // larger triangles pull a shared vertex's normal more strongly.
        const Vector3 face =
            Vector3::Cross(m_vertices[i(1)] - m_vertices[i(0)], m_vertices[i(2)] - m_vertices[i(0)]);
        for (std::size_t k = 0; k < 3; ++k)
            m_normals[i(k)] += face;
    }
    // The sum is zero for a vertex in no triangle, and also where opposite faces cancel out;
    // neither has a direction to normalise.
    for (Vector3& normal : m_normals)
        normal = normal.sqrMagnitude() > 0.0f ? normal.normalized() : Vector3::back();
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = {};
        return;
    }
    // Starts from the first vertex, not the origin: vertices at x = 5 and x = 7 must span 5 to 7,
    // not 0 to 7.
    m_bounds = Bounds(m_vertices.front(), Vector3::zero());
    for (const Vector3& v : m_vertices)
        m_bounds.Encapsulate(v);
}

// The name is kept.
void Mesh::Clear() {
    m_vertices.clear();
    m_uv.clear();
    m_colors.clear();
    m_triangles.clear();
    m_normals.clear();
    m_bounds = {};
}

}  // namespace engine
