#pragma once
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/RenderView.h"

namespace engine {

class Renderer;

// The renderers of one frame with their sort keys, and the order in which one view draws them.
class DrawList {
public:
    struct Item {
        const Renderer* renderer = nullptr;
        Bounds bounds;
        int layerValue = 0;  // the sorting layer's place in the order
        int sortingOrder = 0;
        float z = 0.0f;  // of the bounds' centre
        int serial = 0;  // creation order, for ties
    };

    void Clear() { m_items.clear(); }
    // Takes the renderer's bounds and keys as they are now.
    void Add(const Renderer& renderer);
    std::size_t size() const { return m_items.size(); }

    // What `view` draws, back to front: the camera's visible renderers, or for the screen overlay
    // view (`overlay`) the overlay renderers.
    const std::vector<const Item*>& Order(const RenderView& view, bool overlay);

    // Back to front: sorting layer, order in layer, then the farther (higher z) first, then creation order.
    static bool DrawsBefore(const Item& a, const Item& b);

private:
    std::vector<Item> m_items;
    std::vector<const Item*> m_order;
};

}  // namespace engine
