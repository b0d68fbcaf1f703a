#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/World.h"

namespace engine {

namespace {

void CameraViews(std::vector<RenderView>& views) {
    for (const Camera* camera : Camera::allCameras())
        views.push_back(RenderSystem::ViewOf(*camera));
}

}  // namespace

RenderSystem::RenderSystem() : m_renderer(std::make_unique<NullRenderer>()), m_viewSource(CameraViews) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
    return World::Exists() ? World::Current().GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetRenderer(std::unique_ptr<IRenderer> renderer) {
    m_renderer = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void RenderSystem::SetViewSource(ViewSource source) {
    m_viewSource = source ? std::move(source) : CameraViews;
}

RenderView RenderSystem::ViewOf(const Camera& camera) {
    RenderView view;
    view.position = camera.transform()->position();
    view.orthographicSize = camera.orthographicSize();
    view.aspect = camera.aspect();
    view.rect = camera.rect();
    view.depth = camera.depth();
    view.nearClipPlane = camera.nearClipPlane();
    view.farClipPlane = camera.farClipPlane();
    view.cullingMask = camera.cullingMask();
    view.backgroundColor = camera.backgroundColor();
    view.clear = camera.clearFlags() == CameraClearFlags::SolidColor;
    view.cameraId = camera.GetInstanceID();
    return view;
}

RenderView RenderSystem::ScreenOverlayView() {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    RenderView view;
    view.position = {width * 0.5f, height * 0.5f, 0.0f};
    view.orthographicSize = height * 0.5f;
    view.aspect = width / height;
    view.depth = Mathf::Infinity;
    view.clear = false;
    return view;
}

void RenderSystem::OnRender() {
    m_views.clear();
    m_viewSource(m_views);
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
