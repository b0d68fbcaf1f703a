/*
 * Runs a frame's drawing in OnRender: views are gathered and sorted by depth, renderers and UI are
 * collected once, and then each view replays its share of them between BeginView and EndView on
 * the current IRenderer. The draw list, UI list and view vector are members refilled each frame,
 * so they must be cleared before filling. Screenshot and debug line requests gather between frames
 * and are dropped once drawn. Helpers at the top turn canvas pixels into world units for UI that
 * is drawn through a camera.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/QuadItem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

void CameraViews(std::vector<RenderView>& views) {
    static std::vector<Camera*> cameras;  // kept, so a frame allocates nothing
    Camera::GetAllCameras(cameras);
    for (const Camera* camera : cameras)
        views.push_back(RenderSystem::ViewOf(*camera));
}

// A screen pixel of a canvas drawn through `camera`, on its plane in front of the camera.
Vector2 WorldOf(const Camera& camera, float planeDistance, Vector2 screen) {
    const Vector3 world = camera.ScreenToWorldPoint({screen.x, screen.y, planeDistance});
    return {world.x, world.y};
}

// Converts two opposite corners and rebuilds the rectangle from them. Without a camera the clip is
// already in the overlay view's units, and an empty clip stays empty, meaning no clipping.
std::optional<Rect> WorldClip(const Camera* camera, float planeDistance, const std::optional<Rect>& clip) {
    if (!camera || !clip) return clip;
    const Vector2 low = WorldOf(*camera, planeDistance, clip->min());
    const Vector2 high = WorldOf(*camera, planeDistance, clip->max());
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

TextItem TextOf(const UiDrawList::TextRun& run, const Camera* camera, float planeDistance) {
    TextItem item;
    item.text = run.text;
    item.position = run.origin;
    item.pixelRight = run.right;
    item.pixelUp = run.up;
    if (camera) {
        item.position = WorldOf(*camera, planeDistance, run.origin);
        // The run's right and up are directions, not points, so each is converted as the
        // difference of two points: for an origin of (100, 50) and a right of (1, 0), the world
        // position of (101, 50) minus that of (100, 50). Converting the direction alone would add
        // the camera's own offset.
        item.pixelRight = WorldOf(*camera, planeDistance, run.origin + run.right) - item.position;
        item.pixelUp = WorldOf(*camera, planeDistance, run.origin + run.up) - item.position;
    }
    item.fontSize = run.fontSize;
    item.anchor = TextAnchor::UpperLeft;
    item.color = run.color;
    item.bold = run.bold;
    return item;
}

}  // namespace

RenderSystem::RenderSystem() : m_renderer(std::make_unique<NullRenderer>()), m_viewSource(CameraViews) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
    return World::Exists() ? World::Current().GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::SetRenderer(std::unique_ptr<IRenderer> renderer) {
    // The pointer is never left null, so drawing can use it without a check.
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
    // DrawUi matches a canvas to its view by this id.
    view.cameraId = camera.GetInstanceID();
    return view;
}

RenderView RenderSystem::ScreenOverlayView() {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    RenderView view;
    // Centring the view on half the size puts world (0, 0) at the bottom-left pixel. At 720 x 1280
    // the centre is (360, 640), the half height 640 and the aspect 0.5625, so WorldRect is 720 by
    // 1280 from the origin. Screen::SetSize keeps both sizes at 1 or more, so the division is
    // sound.
    view.position = {width * 0.5f, height * 0.5f, 0.0f};
    view.orthographicSize = height * 0.5f;
    view.aspect = width / height;
    view.depth = Mathf::Infinity;
    view.clear = false;
    return view;
}

void RenderSystem::OnRender() {
    m_views.clear();
    // The source appends, so the vector has to be empty here.
    m_viewSource(m_views);
    // Stable, in place: std::stable_sort takes a scratch buffer from the heap on every frame, and
    // there are only a few cameras.
    for (std::size_t i = 1; i < m_views.size(); ++i)
        for (std::size_t j = i; j > 0 && m_views[j].depth < m_views[j - 1].depth; --j)
            std::swap(m_views[j], m_views[j - 1]);

    m_drawList.Clear();
    bool anyOverlay = false;
    // Add stands left of the || on purpose: with the operands swapped, the first overlay renderer
    // would short-circuit the rest and they would never reach the draw list.
    m_renderers.Each(
        [&](Renderer& renderer) { anyOverlay = m_drawList.Add(renderer).overlay || anyOverlay; });

    m_ui.Clear();
    if (m_uiSource) m_uiSource(m_ui);
    const auto& batches = m_ui.batches();
    // A batch without a camera belongs to the overlay, so UI alone is enough to ask for the
    // overlay view.
    anyOverlay = anyOverlay || std::any_of(batches.begin(), batches.end(),
                                           [](const UiDrawList::Batch& batch) { return !batch.camera; });

    m_renderer->BeginFrame();
    for (const RenderView& view : m_views)
        DrawView(view, false);
    // Drawn after the sorted loop rather than placed in m_views, so it covers the cameras whatever
    // their depths.
    if (anyOverlay) DrawView(ScreenOverlayView(), true);
    m_renderer->EndFrame();
    // Saving waits for EndFrame so that the picture holds the whole frame, overlay included. A
    // capture that fails is logged and dropped with the others, not tried again next frame.
    for (const std::filesystem::path& file : m_captures)
        if (!m_renderer->SaveFrame(file)) Log::Error("cannot capture the screen into " + file.string());
    m_captures.clear();
    // Cleared only after the last view, as each camera view draws the same lines.
    m_debugLines.clear();
}

void RenderSystem::DrawDebugLine(Vector2 from, Vector2 to, Color color) {
    // A line asked for while they are hidden is dropped, so switching them on later does not bring
    // it back.
    if (m_debugLinesVisible) m_debugLines.push_back({from, to, color});
}

// Each line is a plain quad two screen pixels wide, whatever the view's zoom.
void RenderSystem::DrawDebugLines(const RenderView& view) {
    constexpr float kWidthInPixels = 2.0f;
    // The viewport's height in pixels, at least 1 to keep the division below finite. For a full
    // viewport 1280 pixels high and an orthographic size of 5, halfWidth is 2 * 5 / 1280 = 0.0078
    // units, which is one pixel on each side of the line.
    const float pixels = std::max(1.0f, static_cast<float>(Screen::height()) * view.rect.height);
    const float halfWidth = kWidthInPixels * view.orthographicSize / pixels;
    for (const DebugLine& line : m_debugLines) {
        const Vector2 along = line.to - line.from;
        const float length = along.magnitude();
        // A line without length has no direction, and dividing by its length would spoil the
        // corners.
        if (length <= 0.0f) continue;
        // A quarter turn of the line, as long as the line itself, scaled down to halfWidth. For a
        // line pointing right it points up, which gives the corners below the order QuadItem
        // expects.
        const Vector2 side = Vector2{-along.y, along.x} * (halfWidth / length);
        QuadItem quad;
        quad.corners = {line.from - side, line.from + side, line.to + side, line.to - side};
        quad.color = line.color;
        m_renderer->DrawQuad(quad);
    }
}

void RenderSystem::DrawView(const RenderView& view, bool overlay) {
    m_renderer->BeginView(view);
    // The order inside a view decides what covers what: renderers first, UI over them, debug lines
    // on top.
    for (const DrawList::Item* item : m_drawList.Order(view, overlay))
        item->renderer->Render(*m_renderer);
    DrawUi(view, overlay);
    if (!overlay) DrawDebugLines(view);
    m_renderer->EndView();
}

void RenderSystem::DrawUi(const RenderView& view, bool overlay) {
    for (const UiDrawList::Batch& batch : m_ui.batches()) {
        const bool here =
            overlay ? !batch.camera : batch.camera && batch.camera->GetInstanceID() == view.cameraId;
        if (here) DrawUiBatch(batch);
    }
}

void RenderSystem::DrawUiBatch(const UiDrawList::Batch& batch) {
    const Camera* camera = batch.camera;
    std::span<const UiDrawList::Vertex> vertices = m_ui.vertices();
    if (camera) {
        // The whole vertex list is converted, not just this batch's part, because the commands'
        // indices are handed on unchanged and refer to positions in the full list. The member
        // buffer keeps its capacity between batches.
        m_uiWorldVertices.assign(vertices.begin(), vertices.end());
        for (UiDrawList::Vertex& vertex : m_uiWorldVertices)
            vertex.position = WorldOf(*camera, batch.planeDistance, vertex.position);
        vertices = m_uiWorldVertices;
    }
    const std::span<const std::uint32_t> indices = m_ui.indices();
    const auto commands = std::span(m_ui.commands()).subspan(batch.firstCommand, batch.commandCount);
    std::optional<Rect> clip;
    for (const UiDrawList::Command& command : commands) {
        // Clips are compared in canvas pixels, before conversion, so neighbouring commands with
        // the same clip cause no extra call. The first comparison is against no clip, which is why
        // a batch must end with clipping switched off.
        if (command.clip != clip) {
            clip = command.clip;
            m_renderer->SetClipRect(WorldClip(camera, batch.planeDistance, clip));
        }
        if (command.kind == UiDrawList::Command::Kind::Triangles) {
            m_renderer->DrawUiTriangles(vertices, indices.subspan(command.first, command.count),
                                        command.texture, command.material);
            continue;
        }
        for (std::size_t i = command.first; i < command.first + command.count; ++i)
            m_renderer->DrawText(TextOf(m_ui.textRuns()[i], camera, batch.planeDistance));
    }
    // Leaves no clip behind for the next batch, or for the debug lines that follow the UI.
    if (clip) m_renderer->SetClipRect(std::nullopt);
}

}  // namespace engine
