#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ComponentList.h"
#include "engine/render/DrawList.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderView.h"
#include "engine/render/UiDrawList.h"
#include "engine/runtime/WorldSystem.h"

namespace engine {

class Camera;
class Renderer;

// The render phase: each frame it takes the enabled cameras' views, builds every view's draw list
// from the enabled renderers (culled by the view's mask, rectangle and clip planes, sorted back to
// front) and hands the views, by camera depth, to the renderer; overlay renderers follow in a view of
// the screen's pixels. The UI canvases come after a view's items: those drawn through a camera in
// that camera's view, the overlay canvases last in the view of the screen's pixels.
class RenderSystem : public WorldSystem {
public:
    // Fills `views` with this frame's views, in any order.
    using ViewSource = std::function<void(std::vector<RenderView>& views)>;
    // Fills `list` (cleared) with this frame's UI; the UI system is plugged in here by whoever builds
    // the world, as the UI sits above the renderer.
    using UiSource = std::function<void(UiDrawList& list)>;

    // Draws the cameras' views through a null renderer until another renderer is set.
    RenderSystem();
    ~RenderSystem() override;

    // The current world's system; null without a world or without the system.
    static RenderSystem* Current();

    IRenderer& renderer() { return *m_renderer; }
    // Null goes back to a null renderer.
    void SetRenderer(std::unique_ptr<IRenderer> renderer);
    // Views from elsewhere than the cameras (tests draw fixed views); null goes back to the cameras.
    void SetViewSource(ViewSource source);
    // Null draws no UI (the default).
    void SetUiSource(UiSource source) { m_uiSource = std::move(source); }

    // The screen is written to `file` as a PNG at the end of this frame's drawing.
    void CaptureScreenshot(std::filesystem::path file) { m_captures.push_back(std::move(file)); }

    // Enabled renderers on active objects.
    ComponentList<Renderer>& renderers() { return m_renderers; }

    // Debug lines: world-space lines drawn over every camera's view in the frame they are asked for,
    // and only while they are switched on (off by default, so a game that asks for them draws nothing).
    bool debugLinesVisible() const { return m_debugLinesVisible; }
    void SetDebugLinesVisible(bool visible) { m_debugLinesVisible = visible; }
    void DrawDebugLine(Vector2 from, Vector2 to, Color color);

    // What a camera shows this frame.
    static RenderView ViewOf(const Camera& camera);
    // The view of the screen overlay: one world unit a screen pixel, (0, 0) the bottom-left corner.
    static RenderView ScreenOverlayView();

private:
    void OnRender() override;
    void DrawView(const RenderView& view, bool overlay);
    void DrawUi(const RenderView& view, bool overlay);
    void DrawUiBatch(const UiDrawList::Batch& batch);
    void DrawDebugLines(const RenderView& view);

    struct DebugLine {
        Vector2 from;
        Vector2 to;
        Color color;
    };

    std::unique_ptr<IRenderer> m_renderer;
    ViewSource m_viewSource;
    UiSource m_uiSource;
    ComponentList<Renderer> m_renderers;
    std::vector<std::filesystem::path> m_captures;  // asked for since the last frame was drawn
    std::vector<RenderView> m_views;
    DrawList m_drawList;
    UiDrawList m_ui;
    std::vector<UiDrawList::Vertex> m_uiWorldVertices;  // a camera canvas's vertices in world units
    std::vector<DebugLine> m_debugLines;                // asked for since the last render
    bool m_debugLinesVisible = false;
};

}  // namespace engine
