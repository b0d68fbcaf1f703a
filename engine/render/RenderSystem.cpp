#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/World.h"

namespace engine {

RenderSystem::RenderSystem() : m_renderer(std::make_unique<NullRenderer>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
    return World::Exists() ? World::Current().GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetRenderer(std::unique_ptr<IRenderer> renderer) {
    m_renderer = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

RenderView RenderSystem::ScreenOverlayView() const {
    const Vector2 size = m_renderer->outputSize();
    RenderView view;
    view.position = {size.x * 0.5f, size.y * 0.5f, 0.0f};
    view.orthographicSize = size.y * 0.5f;
    view.aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
    view.depth = Mathf::Infinity;
    view.clear = false;
    return view;
}

void RenderSystem::OnRender() {
    m_views.clear();
    if (m_viewSource) m_viewSource(m_views);
    std::stable_sort(m_views.begin(), m_views.end(),
                     [](const RenderView& a, const RenderView& b) { return a.depth < b.depth; });

    m_drawList.Clear();
    bool anyOverlay = false;
    m_renderers.Each([&](Renderer& renderer) {
        m_drawList.Add(renderer);
        anyOverlay = anyOverlay || renderer.IsScreenOverlay();
    });

    m_renderer->BeginFrame();
    for (const RenderView& view : m_views)
        DrawView(view, false);
    if (anyOverlay) DrawView(ScreenOverlayView(), true);
    m_renderer->EndFrame();
}

void RenderSystem::DrawView(const RenderView& view, bool overlay) {
    m_renderer->BeginView(view);
    for (const DrawList::Item* item : m_drawList.Order(view, overlay))
        item->renderer->Render(*m_renderer);
    m_renderer->EndView();
}

}  // namespace engine
