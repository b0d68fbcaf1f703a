#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

namespace engine {

void DrawList::Add(const Renderer& renderer) {
    const Bounds bounds = renderer.bounds();
    m_items.push_back({&renderer, bounds, SortingLayer::GetLayerValueFromID(renderer.sortingLayerID()),
                       renderer.sortingOrder, bounds.center.z, renderer.GetInstanceID()});
}

bool DrawList::DrawsBefore(const Item& a, const Item& b) {
    if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
}

const std::vector<const DrawList::Item*>& DrawList::Order(const RenderView& view, bool overlay) {
    m_order.clear();
    for (const Item& item : m_items) {
        if (item.renderer->IsScreenOverlay() != overlay) continue;
        if (!overlay && !item.renderer->IsVisibleIn(view, item.bounds)) continue;
        m_order.push_back(&item);
    }
    std::sort(m_order.begin(), m_order.end(),
              [](const Item* a, const Item* b) { return DrawsBefore(*a, *b); });
    return m_order;
}

}  // namespace engine
