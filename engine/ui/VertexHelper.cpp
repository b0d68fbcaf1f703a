/*
 * Appends a quad as two triangles sharing a diagonal: after eight vertices, 8, 9, 10 and 10, 11,
 * 8.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    int first = currentVertCount();
    for (const UIVertex& v : quad)
        m_vertices.push_back(v);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

}  // namespace engine
