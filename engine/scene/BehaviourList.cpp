#include "engine/scene/BehaviourList.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace engine {

void BehaviourList::Add(Behaviour& behaviour) {
    behaviour.m_serial = m_nextSerial++;
    behaviour.m_slot = m_items.size();
    m_items.push_back(&behaviour);
}

void BehaviourList::Remove(Behaviour& behaviour) {
    m_items[behaviour.m_slot] = nullptr;
    ++m_holes;
    if (behaviour.m_startQueued) {
        std::replace(m_startQueue.begin(), m_startQueue.end(), &behaviour, static_cast<Behaviour*>(nullptr));
        std::replace(m_starting.begin(), m_starting.end(), &behaviour, static_cast<Behaviour*>(nullptr));
    }
    // Unloading a big scene between frames would otherwise leave the list mostly holes.
    if (m_holes * 2 > m_items.size()) Compact();
}

void BehaviourList::QueueStart(Behaviour& behaviour) {
    if (behaviour.m_startQueued) return;
    behaviour.m_startQueued = true;
    m_startQueue.push_back(&behaviour);
}

void BehaviourList::RunStart() {
    m_starting.swap(m_startQueue);
    std::erase(m_starting, nullptr);
    std::sort(m_starting.begin(), m_starting.end(),
              [](const Behaviour* a, const Behaviour* b) { return a->m_serial < b->m_serial; });
    ++m_running;
    for (std::size_t i = 0; i < m_starting.size(); ++i) {
        Behaviour* b = m_starting[i];
        if (!b) continue;
        b->m_startQueued = false;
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

void BehaviourList::RunFixedUpdate() {
    Each([](Behaviour& b) {
        if (b.m_started && b.isActiveAndEnabled()) b.FixedUpdate();
    });
}

void BehaviourList::RunUpdate() {
    Each([](Behaviour& b) {
        if (b.m_started && b.isActiveAndEnabled()) b.Update();
    });
}

void BehaviourList::RunLateUpdate() {
    Each([](Behaviour& b) {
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
    if (m_running > 0 || m_holes == 0) return;
    std::erase(m_items, nullptr);
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->m_slot = i;
    m_holes = 0;
}

}  // namespace engine
