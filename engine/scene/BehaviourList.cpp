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
    for (Phase phase : kPhases) {
        SlotIn(behaviour, phase) = Of(phase).items.size();
        Of(phase).items.push_back(&behaviour);
    }
}

void BehaviourList::LeavePhase(Behaviour& behaviour, Phase phase) {
    std::size_t& slot = SlotIn(behaviour, phase);
    if (slot == kNotListed) return;
    Of(phase).items[slot] = nullptr;
    ++Of(phase).holes;
    slot = kNotListed;
}

void BehaviourList::Remove(Behaviour& behaviour) {
    m_items[behaviour.m_slot] = nullptr;
    ++m_holes;
    for (Phase phase : kPhases)
        LeavePhase(behaviour, phase);
    if (behaviour.m_startQueued)
        (behaviour.m_startTaken ? m_starting : m_startQueue)[behaviour.m_startSlot] = nullptr;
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
    m_starting.swap(m_startQueue);
    std::erase(m_starting, nullptr);
    std::sort(m_starting.begin(), m_starting.end(),
              [](const Behaviour* a, const Behaviour* b) { return a->m_serial < b->m_serial; });
    for (std::size_t i = 0; i < m_starting.size(); ++i) {
        m_starting[i]->m_startTaken = true;
        m_starting[i]->m_startSlot = i;
    }
    ++m_running;
    for (std::size_t i = 0; i < m_starting.size(); ++i) {
        Behaviour* b = m_starting[i];
        if (!b) continue;
        b->m_startQueued = false;
        b->m_startTaken = false;
        // One disabled since it was queued is queued again by its next OnEnable.
        if (b->m_started || !b->isActiveAndEnabled()) continue;
        b->m_started = true;
        b->Start();
    }
    --m_running;
    m_starting.clear();
}

template <typename F>
void BehaviourList::Each(F&& call) {
    ++m_running;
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
