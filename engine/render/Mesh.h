#pragma once
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Triangles built at run time: vertices with optional texture coordinates and colours, and index
// triples into them. Shared by the mesh filters that show it.
class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    // Recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    // One per vertex, or none; other counts are refused with an error.
    const std::vector<Vector2>& uv() const { return m_uv; }
    bool SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return m_colors; }
    bool SetColors(std::vector<Color> colors);
    // Three indices a triangle; a count that is no multiple of three or an index past the vertices is
    // refused with an error.
    const std::vector<int>& triangles() const { return m_triangles; }
    bool SetTriangles(std::vector<int> triangles);
    const std::vector<Vector3>& normals() const { return m_normals; }
    // Each vertex gets the mean face normal of its triangles; one in no triangle faces the camera (0, 0, -1).
    void RecalculateNormals();

    const Bounds& bounds() const { return m_bounds; }
    void RecalculateBounds();
    // Empties everything.
    void Clear();

private:
    bool FitsVertices(std::size_t count, const char* what) const;

    std::vector<Vector3> m_vertices;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<int> m_triangles;
    std::vector<Vector3> m_normals;
    Bounds m_bounds;
};

}  // namespace engine
