#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// Every behaviour of the world in creation order, and the phases that walk it. A behaviour
// removed while a phase runs leaves a hole that is closed once no phase runs; one added runs
// from the next phase on.
class BehaviourList {
public:
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    // Start waits for the next Start phase.
    void QueueStart(Behaviour& behaviour);

    // Start for what was queued before the phase began, in creation order.
    void RunStart();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Awoken behaviours on active objects, whether enabled or not.
    void RunApplicationPause(bool paused);
    void RunApplicationFocus(bool focused);
    void RunApplicationQuit();

    std::size_t Count() const { return m_items.size() - m_holes; }
    // Closes the holes; the world calls it at the end of a frame.
    void Compact();

private:
    template <typename F>
    void Each(F&& call);

    std::vector<Behaviour*> m_items;
    std::vector<Behaviour*> m_startQueue;
    std::vector<Behaviour*> m_starting;
    std::uint64_t m_nextSerial = 1;
    std::size_t m_holes = 0;
    int m_running = 0;
};

}  // namespace engine
