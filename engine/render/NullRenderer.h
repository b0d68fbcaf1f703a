#pragma once
#include <vector>

#include "engine/render/IRenderer.h"

namespace engine {

// Draws nothing: it counts what it was given and keeps, for the last frame, which component each
// item came from in drawing order, so tests can read the draw order.
class NullRenderer : public IRenderer {
public:
    enum class Kind { Quad, Mesh, Text };
    struct Drawn {
        int view;  // index of the view in the frame, in drawing order
        Kind kind;
        const Renderer* source;  // gone once the frame has destroyed it
        int sourceId;            // the source's instance id, which outlives it
    };
    struct Counts {
        int frames = 0;
        int views = 0;
        int quads = 0;
        int meshes = 0;
        int texts = 0;
    };

    void BeginFrame() override;
    void BeginView(const RenderView& view) override;
    void DrawQuad(const QuadItem& quad) override;
    void DrawMesh(const MeshItem& mesh) override;
    void DrawText(const TextItem& text) override;
    void SetClipRect(const std::optional<Rect>&) override {}
    void EndView() override {}
    void EndFrame() override {}

    // Since the renderer was made.
    const Counts& totals() const { return m_totals; }
    // The views and items of the last frame.
    const Counts& lastFrame() const { return m_lastFrame; }
    const std::vector<Drawn>& lastFrameItems() const { return m_items; }
    const std::vector<RenderView>& lastFrameViews() const { return m_views; }

private:
    void Record(Kind kind, const Renderer* source);

    Counts m_totals;
    Counts m_lastFrame;
    std::vector<Drawn> m_items;
    std::vector<RenderView> m_views;
};

}  // namespace engine
