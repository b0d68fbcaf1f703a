/*
 * Collects actions under a mutex and runs them in posting order on the thread that calls Drain.
 */
#include "engine/runtime/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Enqueue(std::function<void()> action) {
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(m_mutex);
        // Swapped out so actions run unlocked and may call Enqueue.
        m_running.swap(m_pending);
    }
    for (auto& action : m_running)
        action();
    m_running.clear();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(m_mutex);
    return m_pending.empty();
}

}  // namespace engine
