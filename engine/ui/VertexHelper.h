#pragma once
#include <array>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

// The mesh a graphic makes of itself: vertices and triangles by vertex index.
class VertexHelper {
public:
    void Clear() {
        m_vertices.clear();
        m_indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_indices.size()); }

    void AddVert(Vector3 position, Color color, Vector2 uv0) { m_vertices.push_back({position, color, uv0}); }
    void AddTriangle(int a, int b, int c) { m_indices.insert(m_indices.end(), {a, b, c}); }
    // Corners in order around the quad; two triangles.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    const std::vector<UIVertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace engine
