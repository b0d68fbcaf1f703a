#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ICanvasElement.h"

namespace engine {

class Transform;

// The queue of elements to rebuild at the next canvas update: once a frame, after LateUpdate, and
// whenever Canvas::ForceUpdateCanvases asks. Each pass runs over the queue parents first; an element
// registered while an update runs waits for the next one. The static calls reach the current world's
// UI system.
class CanvasUpdateRegistry {
public:
    // `element` must be a component. False when it is queued already.
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    // True while an update runs its passes.
    static bool IsRebuildingLayout();

    // `owner` is the component the element is, whose destruction drops it from the queue; null for
    // an element of the UI system's own that outlives the queue. `place` orders the queue.
    bool Register(ICanvasElement& element, Component* owner, const Transform* place);
    void Unregister(const ICanvasElement& element);
    bool rebuildingLayout() const { return m_performing; }
    // Runs the passes over the queue, then LayoutComplete, and empties it.
    void PerformUpdate();

private:
    struct Entry {
        ICanvasElement* element = nullptr;  // null once unregistered during an update
        Ref<Component> owner;
        bool ownedBySystem = false;
        int depth = 0;
        bool Valid() const { return element && (ownedBySystem || owner); }
    };

    std::vector<Entry> m_queue;
    std::vector<Entry> m_next;  // registered during an update
    bool m_performing = false;
};

}  // namespace engine
