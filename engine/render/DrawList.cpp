/*
 * Collects the frame's renderers with copies of their sort keys, sorts them once, and filters that
 * order for each view. After Clear, add all renderers before the first Order call: SortAll then
 * runs once, and later views reuse its places until the next Clear. A NaN depth makes Order
 * collect and sort each view's visible items by themselves instead.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <numeric>

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"

namespace engine {

void DrawList::Clear() {
    m_items.clear();
    m_sortedThisFrame = false;
    m_anyUnorderedZ = false;
}

// The returned reference points into m_items, so it holds only until the next Add or Clear.
const DrawList::Item& DrawList::Add(const Renderer& renderer) {
    const Bounds bounds = renderer.bounds();
    const float z = bounds.center.z;
    // Only NaN differs from itself, so one such depth sets the flag until Clear.
    m_anyUnorderedZ = m_anyUnorderedZ || z != z;
    return m_items.emplace_back(Item{&renderer, SortingLayer::GetLayerValueFromID(renderer.sortingLayerID()),
                                     renderer.sortingOrder, z, renderer.GetInstanceID(),
                                     renderer.IsScreenOverlay(), renderer.gameObject()->layer(), bounds.min(),
                                     bounds.max()});
}

bool DrawList::DrawsBefore(const Item& a, const Item& b) {
    if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
}

void DrawList::SortAll() {
    m_sortedThisFrame = true;
    const auto before = [this](std::uint32_t a, std::uint32_t b) {
        return DrawsBefore(m_items[a], m_items[b]);
    };
    // With an unchanged count, m_sorted is still a permutation of the places in m_items, so one
    // linear pass can confirm it and skip the sort.
    if (m_sorted.size() == m_items.size() && std::is_sorted(m_sorted.begin(), m_sorted.end(), before)) return;
    // A new count makes the old places useless: going from 3 items to 4 refills them with 0, 1, 2,
    // 3 before sorting.
    if (m_sorted.size() != m_items.size()) {
        m_sorted.resize(m_items.size());
        std::iota(m_sorted.begin(), m_sorted.end(), 0u);
    }
    std::sort(m_sorted.begin(), m_sorted.end(), before);
}

DrawList::Sight::Sight(const RenderView& view, bool overlay_)
    : overlay(overlay_),
      mask(view.cullingMask),
      seen(view.WorldRect()),
      nearZ(view.position.z + view.nearClipPlane),
      farZ(view.position.z + view.farClipPlane) {}

inline bool DrawList::Sight::Shows(const Item& item) const {
    if (item.overlay != overlay) return false;
    if (overlay) return true;
    return LayerMask(mask).Contains(item.layer) && item.low.x <= seen.xMax() && item.high.x >= seen.xMin() &&
           item.low.y <= seen.yMax() && item.high.y >= seen.yMin() && item.high.z >= nearZ &&
           item.low.z <= farZ;
}

// All views share the one result buffer, so the next Order call overwrites it.
const std::vector<const DrawList::Item*>& DrawList::Order(const RenderView& view, bool overlay) {
    m_order.clear();
    const Sight sight(view, overlay);
    if (m_anyUnorderedZ) {
        for (const Item& item : m_items)
            if (sight.Shows(item)) m_order.push_back(&item);
        std::sort(m_order.begin(), m_order.end(),
                  [](const Item* a, const Item* b) { return DrawsBefore(*a, *b); });
        return m_order;
    }
    if (!m_sortedThisFrame) SortAll();
    for (const std::uint32_t place : m_sorted)
        if (sight.Shows(m_items[place])) m_order.push_back(&m_items[place]);
    return m_order;
}

}  // namespace engine
