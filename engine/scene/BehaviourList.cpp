/*
 * Keeps behaviours in creation order and walks them by index while hooks add, remove and start
 * others. A behaviour enters m_items through Add, waits in m_startQueue, moves to m_starting when
 * RunStart takes it, then to m_joining, from which JoinStarted merges it into the phase lists. Its
 * own slot fields record where it stands, so removal nulls the entry without a search. m_running
 * counts the walks under way, and entries of m_items and the phase lists close up only when it is
 * zero.
 */
#include "engine/scene/BehaviourList.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace engine {

namespace {

constexpr std::array kPhases{BehaviourList::Phase::FixedUpdate, BehaviourList::Phase::Update,
                             BehaviourList::Phase::LateUpdate};

}  // namespace

std::size_t& BehaviourList::SlotIn(Behaviour& behaviour, Phase phase) {
    return behaviour.m_phaseSlots[static_cast<std::size_t>(phase)];
}

void BehaviourList::Add(Behaviour& behaviour) {
    behaviour.m_serial = m_nextSerial++;
    behaviour.m_slot = m_items.size();
    m_items.push_back(&behaviour);
    // No phase runs it before its Start.
    for (Phase phase : kPhases)
        SlotIn(behaviour, phase) = kNotJoined;
}

// A behaviour that has not joined yet has no entry to clear; the kNotListed mark alone makes
// JoinStarted pass it over later.
void BehaviourList::LeavePhase(Behaviour& behaviour, Phase phase) {
    std::size_t& slot = SlotIn(behaviour, phase);
    if (slot == kNotListed) return;
    if (slot != kNotJoined) {
        Of(phase).items[slot] = nullptr;
        ++Of(phase).holes;
    }
    slot = kNotListed;
}

void BehaviourList::Remove(Behaviour& behaviour) {
    m_items[behaviour.m_slot] = nullptr;
    ++m_holes;
    for (Phase phase : kPhases)
        LeavePhase(behaviour, phase);
    // m_startSlot serves three lists, and the two flags tell which. For m_joining the pointer is
    // compared as well, since the slot keeps its old value after that list is cleared.
    if (behaviour.m_startQueued) {
        (behaviour.m_startTaken ? m_starting : m_startQueue)[behaviour.m_startSlot] = nullptr;
    } else if (behaviour.m_startSlot < m_joining.size() && m_joining[behaviour.m_startSlot] == &behaviour) {
        m_joining[behaviour.m_startSlot] = nullptr;
    }
    // Unloading a big scene between frames would otherwise leave the list mostly holes.
    if (m_holes * 2 > m_items.size()) Compact();
}

void BehaviourList::QueueStart(Behaviour& behaviour) {
    if (behaviour.m_startQueued) return;
    behaviour.m_startQueued = true;
    behaviour.m_startTaken = false;
    behaviour.m_startSlot = m_startQueue.size();
    m_startQueue.push_back(&behaviour);
}

void BehaviourList::RunStart() {
    // m_starting is left empty by the previous run, so the queue becomes empty here and whatever a
    // Start hook queues waits for the next phase.
    m_starting.swap(m_startQueue);
    std::erase(m_starting, nullptr);
    std::sort(m_starting.begin(), m_starting.end(),
              [](const Behaviour* a, const Behaviour* b) { return a->m_serial < b->m_serial; });
    // Sorting moved the entries, so the slots are written anew before any hook can call Remove.
    for (std::size_t i = 0; i < m_starting.size(); ++i) {
        m_starting[i]->m_startTaken = true;
        m_starting[i]->m_startSlot = i;
    }
    ++m_running;
    for (std::size_t i = 0; i < m_starting.size(); ++i) {
        Behaviour* b = m_starting[i];
        if (!b) continue;
        // Cleared before the checks below, or QueueStart would ignore a behaviour skipped here
        // when it is enabled again.
        b->m_startQueued = false;
        b->m_startTaken = false;
        // One disabled since it was queued is queued again by its next OnEnable.
        if (b->m_started || !b->isActiveAndEnabled()) continue;
        b->m_started = true;
        // Listed before Start runs, so a behaviour destroyed inside its own Start is found in
        // m_joining and nulled.
        b->m_startSlot = m_joining.size();
        m_joining.push_back(b);
        b->Start();
    }
    --m_running;
    m_starting.clear();
    JoinStarted();
}

// Merges two runs sorted by m_serial, dropping holes on the way: listed 1, 4, 7 with joining 3, 5
// becomes 1, 3, 4, 5, 7.
void BehaviourList::JoinStarted() {
    if (m_joining.empty()) return;
    for (Phase phase : kPhases) {
        PhaseList& list = Of(phase);
        m_joined.clear();
        auto listed = list.items.begin();
        for (Behaviour* b : m_joining) {
            if (!b || SlotIn(*b, phase) != kNotJoined) continue;
            for (; listed != list.items.end() && (!*listed || (*listed)->m_serial < b->m_serial); ++listed)
                if (*listed) m_joined.push_back(*listed);
            m_joined.push_back(b);
        }
        if (m_joined.empty()) continue;  // none joins this phase: the list stays as it is
        for (; listed != list.items.end(); ++listed)
            if (*listed) m_joined.push_back(*listed);
        list.items.swap(m_joined);
        list.holes = 0;
        for (std::size_t i = 0; i < list.items.size(); ++i)
            SlotIn(*list.items[i], phase) = i;
    }
    m_joining.clear();
}

template <typename F>
void BehaviourList::Each(F&& call) {
    ++m_running;
    // The length is read once, so behaviours added by a hook are not visited in this walk;
    // indexing stays valid when push_back reallocates the vector.
    for (std::size_t i = 0, n = m_items.size(); i < n; ++i)
        if (Behaviour* b = m_items[i]) call(*b);
    --m_running;
}

template <typename F>
void BehaviourList::Each(Phase phase, F&& call) {
    ++m_running;
    std::vector<Behaviour*>& items = Of(phase).items;
    for (std::size_t i = 0, n = items.size(); i < n; ++i)
        if (Behaviour* b = items[i]) call(*b);
    --m_running;
}

void BehaviourList::RunFixedUpdate() {
    Each(Phase::FixedUpdate, [](Behaviour& b) {
        if (b.m_started && b.isActiveAndEnabled()) b.FixedUpdate();
    });
}

void BehaviourList::RunUpdate() {
    Each(Phase::Update, [](Behaviour& b) {
        if (b.m_started && b.isActiveAndEnabled()) b.Update();
    });
}

void BehaviourList::RunLateUpdate() {
    Each(Phase::LateUpdate, [](Behaviour& b) {
        if (b.m_started && b.isActiveAndEnabled()) b.LateUpdate();
    });
}

void BehaviourList::RunApplicationPause(bool paused) {
    Each([paused](Behaviour& b) {
        if (b.m_awoken && b.gameObject()->activeInHierarchy()) b.OnApplicationPause(paused);
    });
}

void BehaviourList::RunApplicationFocus(bool focused) {
    Each([focused](Behaviour& b) {
        if (b.m_awoken && b.gameObject()->activeInHierarchy()) b.OnApplicationFocus(focused);
    });
}

void BehaviourList::RunApplicationQuit() {
    Each([](Behaviour& b) {
        if (b.m_awoken && b.gameObject()->activeInHierarchy()) b.OnApplicationQuit();
    });
}

// Closing holes shifts later entries down, which would make a running walk skip some, so it waits
// until none runs. Each moved behaviour gets its new slot at once, as Remove and LeavePhase index
// by it.
void BehaviourList::Compact() {
    if (m_running > 0) return;
    if (m_holes > 0) {
        std::erase(m_items, nullptr);
        for (std::size_t i = 0; i < m_items.size(); ++i)
            m_items[i]->m_slot = i;
        m_holes = 0;
    }
    for (Phase phase : kPhases) {
        PhaseList& list = Of(phase);
        if (list.holes == 0) continue;
        std::erase(list.items, nullptr);
        for (std::size_t i = 0; i < list.items.size(); ++i)
            SlotIn(*list.items[i], phase) = i;
        list.holes = 0;
    }
}

}  // namespace engine
