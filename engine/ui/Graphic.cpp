/*
 * Turns a rect into a coloured mesh, adds it to the draw list and decides whether the pointer
 * reaches it. Setters and transform events only mark work: the mesh is remade when localMesh is
 * next asked for, and layout waits for the rebuild queue. The vertex colour is baked into the
 * mesh, while the tint is multiplied in at draw time, so a fade never remakes the mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The colour is stored in the vertices, so a change needs a new mesh, but no layout, as the size
// stays the same.
void Graphic::SetColor(Color color) {
    if (color == m_color) return;
    m_color = color;
    SetVerticesDirty();
}

// A disabled canvas does not stop the search; the walk goes on to its parents.
Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent()) {
        Canvas* found = nullptr;
        ForEachComponent<Canvas>(*t->gameObject(), [&](Canvas& canvas) {
            if (canvas.enabled()) found = &canvas;
            return !found;
        });
        if (found) return found;
    }
    return nullptr;
}

// A fade starts from the tint as it is now, so one begun halfway through another takes over
// without a jump. Channels left out get their present value as the goal, which freezes them and
// also drops whatever change an earlier fade was still making to them.
void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color to = target;
    if (!useRGB) {
        to.r = m_tint.r;
        to.g = m_tint.g;
        to.b = m_tint.b;
    }
    if (!useAlpha) to.a = m_tint.a;
    if (duration <= 0.0f || to == m_tint || !isActiveAndEnabled()) {
        m_tint = to;
        // Stops a fade already under way, which would otherwise overwrite the tint just set.
        m_fade.running = false;
        return;
    }
    m_fade = {m_tint, to, 0.0f, duration, ignoreTimeScale, true};
    UiSystem::Current().StartFade(*this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The three ones are placeholders: with useRGB false they are replaced by the present tint.
    CrossFadeColor({1.0f, 1.0f, 1.0f, alpha}, duration, ignoreTimeScale, true, false);
}

// Progress is elapsed time over duration: 0.025 s into a 0.1 s fade gives t = 0.25. The last step
// assigns the goal itself instead of interpolating, so the tint ends exactly on it. The duration
// cannot be 0 here, because CrossFadeColor handles that without starting a fade.
bool Graphic::AdvanceFade(float unscaledDelta, float scaledDelta) {
    if (!m_fade.running) return false;
    m_fade.elapsed += m_fade.ignoreTimeScale ? unscaledDelta : scaledDelta;
    float t = Mathf::Clamp01(m_fade.elapsed / m_fade.duration);
    m_fade.running = t < 1.0f;
    m_tint = m_fade.running ? Color::Lerp(m_fade.from, m_fade.to, t) : m_fade.to;
    return m_fade.running;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::SetLayoutDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Walks from the object to the root and stops at the first filter that refuses. Disabled groups
// are passed over.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    bool valid = true;
    for (const Transform* t = transform(); t && valid; t = t->parent()) {
        const GameObject& object = *t->gameObject();
        ForEachComponent<const ICanvasRaycastFilter>(object, [&](const ICanvasRaycastFilter& filter) {
            if (auto* group = dynamic_cast<const CanvasGroup*>(&filter)) {
                // The groups above one that ignores its parents have no say.
                if (!group->enabled() || ignoreParentGroups) return true;
                // Set before the group's own test, so a group that ignores its parents still has
                // its say and only later groups are skipped.
                ignoreParentGroups = group->ignoreParentGroups();
            }
            valid = filter.IsRaycastLocationValid(screenPoint, eventCamera);
            return valid;
        });
        // A canvas that sorts on its own is where the filters above stop counting.
        bool sortsOnItsOwn = false;
        ForEachComponent<const Canvas>(
            object, [&](const Canvas& canvas) { sortsOnItsOwn = sortsOnItsOwn || canvas.overrideSorting(); });
        if (sortsOnItsOwn) break;
    }
    return valid;
}

void Graphic::AppendTo(UiDrawList& list, const UiDrawList::Context& context) const {
    const VertexHelper& local = localMesh();
    Color multiplier = m_tint;
    multiplier.a *= context.alpha;
    // With a tint alpha of 0.5 and a context alpha of 0.5 the multiplier is 0.25; at 0 nothing
    // would show, so no batch is begun.
    if (local.currentIndexCount() == 0 || multiplier.a <= 0.0f) return;
    std::uint32_t first = list.BeginTriangles(mainTexture(), m_material.get(), context.clip);
    const Transform* place = transform();
    for (const UIVertex& v : local.vertices())
        list.AddVertex(
            {RectTransformUtility::WorldToScreenPoint(context.camera, place->TransformPoint(v.position)),
             v.uv0, v.color * multiplier});
    // Mesh indices count from this graphic's own first vertex, so each is shifted by `first` to
    // its place in the shared list. An incomplete triple at the end is left out.
    const std::vector<int>& indices = local.indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        list.AddTriangle(first + static_cast<std::uint32_t>(indices[i]),
                         first + static_cast<std::uint32_t>(indices[i + 1]),
                         first + static_cast<std::uint32_t>(indices[i + 2]));
}

// Corners go round from the lower left by way of the upper left, with uv (0, 0) at the rect's
// minimum and (1, 1) at its maximum.
void Graphic::OnPopulateMesh(VertexHelper& mesh) const {
    Rect r = rectTransform()->rect();
    mesh.AddUIVertexQuad({UIVertex{{r.xMin(), r.yMin()}, m_color, {0.0f, 0.0f}},
                          UIVertex{{r.xMin(), r.yMax()}, m_color, {0.0f, 1.0f}},
                          UIVertex{{r.xMax(), r.yMax()}, m_color, {1.0f, 1.0f}},
                          UIVertex{{r.xMax(), r.yMin()}, m_color, {1.0f, 0.0f}}});
}

// Rebuilds at most once per change, however often it is asked. Without a rect transform the mesh
// stays empty, which is what keeps AppendTo from drawing.
const VertexHelper& Graphic::localMesh() const {
    if (m_verticesDirty) {
        m_mesh.Clear();
        if (rectTransform()) OnPopulateMesh(m_mesh);
        m_verticesDirty = false;
    }
    return m_mesh;
}

void Graphic::Awake() {
    if (!rectTransform())
        Log::Warning("Graphic: '", name(),
                     "' has a plain transform and draws nothing; make its object with "
                     "GameObject::Create<RectTransform>");
}

void Graphic::OnEnable() {
    UiSystem::Current().MarkHierarchyChanged();
    SetAllDirty();
}

void Graphic::OnDisable() {
    UiSystem::Current().MarkHierarchyChanged();
    // Calls the rebuilder directly because SetLayoutDirty acts only on an active graphic, and the
    // layout has to close the gap this one leaves.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    // A change made by the layout itself needs no further layout.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

// Marks the layout while the object is still under its old parent; OnTransformParentChanged then
// marks it under the new one.
void Graphic::OnBeforeTransformParentChanged() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnTransformParentChanged() {
    if (IsActive()) SetAllDirty();
}

}  // namespace engine
