#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Actions posted from any thread, run on the main thread at the start of the next frame.
class MainThreadQueue {
public:
    void Enqueue(std::function<void()> action);
    // Runs what was queued before the call; actions queued while draining wait for the next frame.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    std::vector<std::function<void()>> m_running;
};

}  // namespace engine
