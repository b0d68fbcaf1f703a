#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/ComponentList.h"
#include "engine/render/DrawList.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderView.h"
#include "engine/runtime/WorldSystem.h"

namespace engine {

class Camera;
class Renderer;

// The render phase: each frame it takes the enabled cameras' views, builds every view's draw list
// from the enabled renderers (culled by the view's mask, rectangle and clip planes, sorted back to
// front) and hands the views, by camera depth, to the renderer; overlay renderers follow in a view of
// the screen's pixels.
class RenderSystem : public WorldSystem {
public:
    // Fills `views` with this frame's views, in any order.
    using ViewSource = std::function<void(std::vector<RenderView>& views)>;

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

    // Enabled renderers on active objects.
    ComponentList<Renderer>& renderers() { return m_renderers; }

    // What a camera shows this frame.
    static RenderView ViewOf(const Camera& camera);
    // The view of the screen overlay: one world unit a screen pixel, (0, 0) the bottom-left corner.
    static RenderView ScreenOverlayView();

private:
    void OnRender() override;
    void DrawView(const RenderView& view, bool overlay);

    std::unique_ptr<IRenderer> m_renderer;
    ViewSource m_viewSource;
    ComponentList<Renderer> m_renderers;
    std::vector<RenderView> m_views;
    DrawList m_drawList;
};

}  // namespace engine
