#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/math/Rect.h"
#include "engine/render/MeshItem.h"
#include "engine/render/QuadItem.h"
#include "engine/render/RenderView.h"
#include "engine/render/TextItem.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// What draws a frame. The render system calls, each frame:
//   BeginFrame; for every camera by depth (then the screen overlay): BeginView, the view's items
//   back to front, the UI of the canvases drawn through that camera (the overlay view: of the
//   overlay canvases), EndView; then EndFrame.
// Items come in world units of the current view; the backend maps the view's world rectangle onto
// its viewport on the screen (of Screen's size, which the backend keeps up to date). The SDL backend
// draws on a window or offscreen; the null renderer only counts.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void BeginFrame() = 0;
    virtual void BeginView(const RenderView& view) = 0;
    virtual void DrawQuad(const QuadItem& quad) = 0;
    virtual void DrawMesh(const MeshItem& mesh) = 0;
    virtual void DrawText(const TextItem& text) = 0;
    // UI geometry in world units of the view: the triangles `indices` make of `vertices` (3 a
    // triangle), textured (null: plain colour) and drawn with `material` (null: the default).
    virtual void DrawUiTriangles(std::span<const UiDrawList::Vertex> vertices,
                                 std::span<const std::uint32_t> indices, const Texture* texture,
                                 const Material* material) = 0;
    // Later items are cut to this world rectangle of the view (UI masks); none lifts the cut. EndView lifts
    // it too.
    virtual void SetClipRect(const std::optional<Rect>& worldRect) = 0;
    virtual void EndView() = 0;
    virtual void EndFrame() = 0;
    // Writes the frame just drawn as a PNG file; false when this renderer keeps no picture (logged by
    // the caller).
    virtual bool SaveFrame(const std::filesystem::path& file) {
        static_cast<void>(file);
        return false;
    }
};

}  // namespace engine
