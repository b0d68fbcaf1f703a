#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// Every behaviour of the world in creation order, and the phases that walk it. A behaviour
// removed while a phase runs leaves a hole that is closed once no phase runs; one added runs
// from the next phase on. Each update phase walks a list of its own, in creation order too, which a
// behaviour joins when it starts and leaves when its class turns out to have nothing to do in that
// phase: a board of thousands of still objects, and a pool of thousands that never ran, cost the
// phases nothing.
class BehaviourList {
public:
    enum class Phase { FixedUpdate, Update, LateUpdate };

    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    // Takes the behaviour off the phase's list for good.
    void LeavePhase(Behaviour& behaviour, Phase phase);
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
    static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);  // off that phase for good
    static constexpr std::size_t kNotJoined = static_cast<std::size_t>(-2);  // joins it when it starts
    struct PhaseList {
        std::vector<Behaviour*> items;
        std::size_t holes = 0;
    };

    template <typename F>
    void Each(F&& call);
    template <typename F>
    void Each(Phase phase, F&& call);
    PhaseList& Of(Phase phase) { return m_phases[static_cast<std::size_t>(phase)]; }
    static std::size_t& SlotIn(Behaviour& behaviour, Phase phase);
    // The behaviours the Start phase has just started go into the phases they are still for, each in
    // its place by creation order.
    void JoinStarted();

    std::vector<Behaviour*> m_items;
    std::array<PhaseList, 3> m_phases;
    std::vector<Behaviour*> m_startQueue;
    std::vector<Behaviour*> m_starting;
    std::vector<Behaviour*> m_joining;  // started by the running Start phase, in creation order
    std::vector<Behaviour*> m_joined;   // the next order of a phase list, kept for its capacity
    std::uint64_t m_nextSerial = 1;
    std::size_t m_holes = 0;
    int m_running = 0;
};

}  // namespace engine
