#pragma once
#include <vector>

#include "engine/render/UiDrawList.h"

namespace engine {

class Canvas;
class RectTransform;

// Walks canvases in draw order (depth first, children in order) and has each active graphic add
// itself, with the alpha of the canvas groups and the clip of the masks on the way down. A nested
// canvas draws in its parent's batch unless it overrides the sorting; then it gets a batch of its
// own after its root's. It keeps its work list, so building a frame's list allocates nothing.
class UiDrawListBuilder {
public:
    void Build(const std::vector<Canvas*>& rootsInDrawOrder, UiDrawList& list);

private:
    struct Pending {
        const Canvas* canvas;
        UiDrawList::Context context;  // as it was where the walk found it
    };

    static void Visit(const RectTransform& rect, const Canvas& batchCanvas, UiDrawList::Context context,
                      UiDrawList& list, std::vector<Pending>& ownBatches);

    std::vector<Pending> m_ownBatches;
};

}  // namespace engine
