/*
 * Keeps two sets of counters, one reset by BeginFrame and one that runs on, and logs each draw
 * call under the view begun last.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/Renderer.h"

namespace engine {

void NullRenderer::BeginFrame() {
    m_lastFrame = {};
    m_lastFrame.frames = 1;
    ++m_totals.frames;
    // The last frame's records stay readable until this point.
    m_items.clear();
    m_views.clear();
}

void NullRenderer::BeginView(const RenderView& view) {
    ++m_lastFrame.views;
    ++m_totals.views;
    m_views.push_back(view);
}

void NullRenderer::DrawQuad(const QuadItem& quad) {
    ++m_lastFrame.quads;
    ++m_totals.quads;
    Record(Kind::Quad, quad.source);
}

void NullRenderer::DrawMesh(const MeshItem& mesh) {
    ++m_lastFrame.meshes;
    ++m_totals.meshes;
    Record(Kind::Mesh, mesh.source);
}

void NullRenderer::DrawText(const TextItem& text) {
    ++m_lastFrame.texts;
    ++m_totals.texts;
    Record(Kind::Text, text.source);
}

void NullRenderer::Record(Kind kind, const Renderer* source) {
    // The index is that of the newest view, or -1 when none has begun. The id is copied now
    // because the source may not outlive the frame.
    m_items.push_back(
        {static_cast<int>(m_views.size()) - 1, kind, source, source ? source->GetInstanceID() : 0});
}

}  // namespace engine
