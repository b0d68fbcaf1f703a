/*
 * Queues elements that want a layout rebuild and runs them through the passes of a canvas update,
 * parents before children. While an update runs, new registrations go to a second queue, which
 * becomes the queue of the following update, so the vector being walked never grows or moves.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Counts the ancestors: 0 for a root, and also for a null place.
int DepthOf(const Transform* place) {
    int depth = 0;
    for (const Transform* t = place ? place->parent() : nullptr; t; t = t->parent())
        ++depth;
    return depth;
}

}  // namespace

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    if (!element) return false;
    auto* component = dynamic_cast<Component*>(element);
    if (!component) {
        Log::Error("CanvasUpdateRegistry: only a component can be registered for a layout rebuild");
        return false;
    }
    return UiSystem::Current().updates().Register(*element, component, component->transform());
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    if (element) UiSystem::Current().updates().Unregister(*element);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() {
    return UiSystem::Current().updates().rebuildingLayout();
}

bool CanvasUpdateRegistry::Register(ICanvasElement& element, Component* owner, const Transform* place) {
    auto holds = [&](const std::vector<Entry>& entries) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.element == &element; });
    };
    std::vector<Entry>& target = m_performing ? m_next : m_queue;
    // Duplicates are looked for only in the target queue, so an element being rebuilt now can
    // still ask for another rebuild next time.
    if (holds(target)) return false;
    // The depth is fixed here; moving the object before the update does not change its place in
    // the order.
    target.push_back({&element, Ref<Component>(owner), owner == nullptr, DepthOf(place)});
    return true;
}

void CanvasUpdateRegistry::Unregister(const ICanvasElement& element) {
    auto matches = [&](const Entry& e) { return e.element == &element; };
    std::erase_if(m_next, matches);
    if (!m_performing) {
        std::erase_if(m_queue, matches);
        return;
    }
    // The passes are walking the queue: the entry stays in its place and is skipped.
    for (Entry& entry : m_queue)
        if (matches(entry)) entry.element = nullptr;
}

void CanvasUpdateRegistry::PerformUpdate() {
    // A Rebuild that forces another canvas update ends up here and returns at once.
    if (m_performing) return;
    m_performing = true;
    // The stable sort keeps elements of equal depth in the order they registered.
    std::stable_sort(m_queue.begin(), m_queue.end(),
                     [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    // The whole queue finishes one pass before the next begins.
    for (CanvasUpdate pass : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout})
        for (const Entry& entry : m_queue)
            if (entry.Valid()) entry.element->Rebuild(pass);
    // The performing flag is still set, so whatever registers from LayoutComplete also waits for
    // the next update.
    for (const Entry& entry : m_queue)
        if (entry.Valid()) entry.element->LayoutComplete();
    m_queue.clear();
    // After the swap the emptied queue serves as the next one.
    m_queue.swap(m_next);
    m_performing = false;
}

}  // namespace engine
