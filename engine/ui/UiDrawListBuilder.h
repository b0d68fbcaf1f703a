#pragma once
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class UiDrawList;

// Walks canvases in draw order (depth first, children in order) and has each active graphic add
// itself with its canvas groups' alpha and its masks' clip. A nested canvas draws in its parent's
// batch unless it overrides the sorting; then it gets a batch of its own after its root's.
class UiDrawListBuilder {
public:
    static void Build(const std::vector<Canvas*>& rootsInDrawOrder, UiDrawList& list);

private:
    static void Visit(const GameObject& object, const Canvas& batchCanvas, UiDrawList& list,
                      std::vector<const Canvas*>& ownBatches);
};

}  // namespace engine
