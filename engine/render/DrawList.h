#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/RenderView.h"

namespace engine {

class Renderer;

// The renderers of one frame with their sort keys, and the order in which one view draws them.
class DrawList {
public:
    struct Item {
        const Renderer* renderer = nullptr;
        int layerValue = 0;  // the sorting layer's place in the order
        int sortingOrder = 0;
        float z = 0.0f;        // of the bounds' centre
        int serial = 0;        // creation order, for ties
        bool overlay = false;  // drawn by the screen overlay view only
        int layer = 0;         // its object's layer, for the views' culling masks
        Vector3 low, high;     // the corners of its bounds
    };

    void Clear();
    // Takes the renderer's bounds and keys as they are now.
    const Item& Add(const Renderer& renderer);
    std::size_t size() const { return m_items.size(); }

    // What `view` draws, back to front: the camera's visible renderers, or for the screen overlay
    // view (`overlay`) the overlay renderers.
    const std::vector<const Item*>& Order(const RenderView& view, bool overlay);

    // Back to front: sorting layer, order in layer, then the farther (higher z) first, then creation order.
    static bool DrawsBefore(const Item& a, const Item& b);

private:
    // Puts every item of the frame in order once, for all its views. The serials make DrawsBefore a
    // total order, so there is one sorted order and each view's part of it is what sorting that
    // view's items alone gives. Last frame's order is kept when it still holds, which it mostly does.
    void SortAll();
    // What one view draws, worked out once for all its items: an overlay item in the overlay view;
    // otherwise its layer is in the view's culling mask and its bounds meet the view's rectangle,
    // between its near and far planes.
    struct Sight {
        Sight(const RenderView& view, bool overlay);
        bool Shows(const Item& item) const;

        bool overlay;
        int mask;
        Rect seen;
        float nearZ;
        float farZ;
    };

    std::vector<Item> m_items;
    std::vector<std::uint32_t> m_sorted;  // places in m_items, back to front once SortAll ran
    bool m_sortedThisFrame = false;
    bool m_anyUnorderedZ = false;  // a NaN depth leaves the order partial: then each view sorts its own
    std::vector<const Item*> m_order;
};

}  // namespace engine
