/*
 * Holds the enabled canvases, the running fades and the layout rebuilders, and drives them from
 * the frame's phases. OnAnimate advances the fades, UpdateCanvases settles root rects before the
 * queued updates run, and BuildDrawList sorts the roots and hands them to the builder. Sorting and
 * drawing reuse mutable work lists, so even the const methods change shared state.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem& UiSystem::Current() {
    World& world = World::Current();
    UiSystem* ui = world.GetSystem<UiSystem>();
    return ui ? *ui : world.AddSystem<UiSystem>();
}

// Constructor and destructor are defined here, where LayoutRebuilder is a complete type, as the
// unique_ptr members need; the header only declares it.
UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

const std::vector<Canvas*>& UiSystem::RootCanvasesInDrawOrder() const {
    std::vector<Canvas*>& roots = m_drawOrder;
    roots.clear();
    for (Canvas* canvas : m_canvases)
        if (canvas->isRootCanvas()) roots.push_back(canvas);
    // The enable serials differ, so the order is total and a plain sort (which needs no buffer) keeps it.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        int layerA = SortingLayer::GetLayerValueFromID(a->sortingLayerID());
        int layerB = SortingLayer::GetLayerValueFromID(b->sortingLayerID());
        if (layerA != layerB) return layerA < layerB;
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->m_enableSerial < b->m_enableSerial;
    });
    return roots;
}

void UiSystem::UpdateCanvases() {
    // By index: a scaler or a rect listener may enable or disable canvases.
    for (std::size_t i = 0; i < m_canvases.size(); ++i) {
        Canvas* canvas = m_canvases[i];
        if (!canvas->isRootCanvas()) continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Handle();
        // Runs after the scaler has been handled, and the queued updates wait until the loop has
        // gone through the roots.
        canvas->UpdateRootRect();
    }
    m_updates.PerformUpdate();
}

void UiSystem::BuildDrawList(UiDrawList& list) const {
    m_drawListBuilder.Build(RootCanvasesInDrawOrder(), list);
}

void UiSystem::OnAnimate() {
    float unscaled = Time::unscaledDeltaTime();
    float scaled = Time::deltaTime();
    // A fade may start another on its graphic (a state change at its end): the list may grow meanwhile.
    for (std::size_t i = 0; i < m_fading.size(); ++i)
        if (m_fading[i] && !m_fading[i]->AdvanceFade(unscaled, scaled)) m_fading[i] = nullptr;
    // Finished fades are only set to null in the loop and erased here, so the indices stay put
    // while it runs.
    std::erase_if(m_fading, [](const Ref<Graphic>& g) { return !g; });
}

void UiSystem::AddCanvas(Canvas& canvas) {
    MarkHierarchyChanged();
    // Enabling again gives a new serial even if the canvas is still listed: of two equal canvases
    // with serials 1 and 2, the first becomes 3 and then sorts last.
    canvas.m_enableSerial = ++m_lastEnableSerial;
    if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end())
        m_canvases.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    MarkHierarchyChanged();
    std::erase(m_canvases, &canvas);
}

int UiSystem::RenderOrderOf(const Canvas& root) const {
    const std::vector<Canvas*>& roots = RootCanvasesInDrawOrder();
    auto it = std::find(roots.begin(), roots.end(), &root);
    // A canvas that is not among the enabled roots gets 0, the same number as the backmost root.
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void UiSystem::MarkLayoutRootForRebuild(RectTransform& root) {
    LayoutRebuilder* spare = nullptr;
    for (auto& rebuilder : m_rebuilders) {
        // The scan goes on after a spare is found, since a later rebuilder may already be queued
        // for this root; a spare is taken only when none is.
        if (rebuilder->queued() && rebuilder->root() == &root) return;
        if (!rebuilder->queued() && !spare) spare = rebuilder.get();
    }
    if (!spare) {
        m_rebuilders.push_back(std::unique_ptr<LayoutRebuilder>(new LayoutRebuilder()));
        spare = m_rebuilders.back().get();
    }
    spare->Queue(root);
    m_updates.Register(*spare, nullptr, &root);
}

void UiSystem::StartFade(Graphic& graphic) {
    // One entry per graphic, or OnAnimate would advance its fade twice in a frame.
    for (const Ref<Graphic>& fading : m_fading)
        if (fading == &graphic) return;
    m_fading.emplace_back(&graphic);
}

}  // namespace engine
