#include "core/EventDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "engine/runtime/Log.h"
#include "engine/runtime/TypeNames.h"
#include "engine/scene/World.h"

namespace KelvoGame {
namespace {

constexpr std::size_t kHandlerSetRoom = 256;  // far more than the game's record types
constexpr std::size_t kIdleEventData = 16;

// Dump looks only at the records of these namespaces.
constexpr std::string_view kDumpedNamespaces[] = {
    "KelvoGame::Bubble::Play::Event::",
    "KelvoGame::Bubble::Level::Event::",
    "KelvoGame::Bubble::Dialog::Event::",
    "KelvoGame::Bubble::Event::",
};

bool IsDumped(const std::string& fullName) {
    for (std::string_view ns : kDumpedNamespaces) {
        if (fullName.compare(0, ns.size(), ns) == 0 && fullName.find("::", ns.size()) == std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

EventDispatcher::EventDispatcher() {
    m_eventsSubject.reserve(kHandlerSetRoom);
    std::array<EventData*, kIdleEventData> warm{};
    for (EventData*& data : warm)
        data = m_eventDataPool.Get();
    for (EventData* data : warm)
        m_eventDataPool.Release(data);
}

EventDispatcher::~EventDispatcher() = default;

int EventDispatcher::NextEventKey() {
    static int next = 0;
    return next++;
}

void EventDispatcher::LogHandlerFailure(const std::type_info& record) {
    const std::string name = engine::ShortTypeName(engine::FullTypeName(record));
    try {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("event handler failed on ", name, ": ", e.what());
    } catch (...) {
        engine::Log::Error("event handler failed on ", name);
    }
}

void EventDispatcher::Reset() {
    // The sets themselves stay: a delivery still running, or a wrap action in a record, refers to them.
    for (auto& set : m_eventsSubject) {
        if (set) set->Clear();
    }
    for (Queue& queue : m_postQueues)
        queue.clear();
    m_deferredQueue.clear();
    m_actionNest = 0;
}

void EventDispatcher::Dump() const {
    for (const auto& set : m_eventsSubject) {
        if (set && set->MainCount() >= 3) Report(*set);
    }
}

void EventDispatcher::DumpAboveBuilt(const std::string& scene) {
    const auto [built, first] = m_builtListenerCounts.try_emplace(scene);
    std::vector<std::size_t>& counts = built->second;
    counts.resize(std::max(counts.size(), m_eventsSubject.size()), 0);
    for (std::size_t key = 0; key < m_eventsSubject.size(); ++key) {
        const EventCallbackBase* set = m_eventsSubject[key].get();
        if (!set) continue;
        const std::size_t count = set->MainCount();
        if (first) {
            counts[key] = count;
        } else if (count >= 3 && count > counts[key]) {
            Report(*set);
        }
    }
}

void EventDispatcher::Report(const EventCallbackBase& set) {
    const std::string name = engine::FullTypeName(set.RecordType());
    if (!IsDumped(name)) return;
    engine::Log::Warning("checking = ", engine::ShortTypeName(name));
    // A report, not a fault: a wired play scene has more than two listeners of the game start, so an
    // error here would mark every level load as failed.
    engine::Log::Warning("event handler count = ", set.MainCount(), " ",
                         engine::FullTypeName(set.HandlerType()));
}

std::size_t EventDispatcher::PendingCount() const {
    return m_postQueues[0].size() + m_postQueues[1].size() + m_deferredQueue.size();
}

void EventDispatcher::AddToDeferredQueue(EventData* data) {
    m_deferredQueue.push_back(data);
}

// Records added by the handlers of the flush run in the same flush.
void EventDispatcher::FlushDeferredQueueAction() {
    while (!m_deferredQueue.empty()) {
        EventData* data = m_deferredQueue.front();
        m_deferredQueue.pop_front();
        RunEventData(data);
    }
}

void EventDispatcher::EnqueueEvent(EventData* data) {
    NextQueue().push_back(data);
    if (m_actionStarted) return;
    m_actionStarted = true;
    HandOverDrain();
}

void EventDispatcher::DoQueueAction() {
    SwapQueue();
    // Posts made by these handlers go to the other queue and wait for the next drain.
    Queue& current = CurrentQueue();
    while (!current.empty()) {
        EventData* data = current.front();
        current.pop_front();
        RunEventData(data);
    }
    m_actionStarted = false;
    if (m_actionNest == 0) {
        FlushDeferredQueueAction();
        if (m_actionStarted) return;  // a deferred handler posted and handed over the next drain
    }
    if (!NextQueue().empty()) {
        m_actionStarted = true;
        HandOverDrain();
    }
}

void EventDispatcher::HandOverDrain() {
    // Queued events reach their handlers through the world's main-thread actions, at the start of the
    // next frame. Without a world there is no next frame: the records wait for the next handover.
    if (!engine::World::Exists()) {
        engine::Log::Error("queued event has no world to deliver it");
        m_actionStarted = false;
        return;
    }
    engine::World::Current().mainThread().Enqueue([this] { DoQueueAction(); });
}

void EventDispatcher::RunEventData(EventData* data) {
    {
        NestGuard nest(m_actionNest);
        data->callback(*data);
    }
    data->arg.reset();
    m_eventDataPool.Release(data);
}

void EventDispatcher::SwapQueue() {
    m_frontQueueNum = (m_frontQueueNum + 1) % m_maxQueue;
}

EventDispatcher::Queue& EventDispatcher::CurrentQueue() {
    return m_postQueues[static_cast<std::size_t>(m_frontQueueNum)];
}

EventDispatcher::Queue& EventDispatcher::NextQueue() {
    return m_postQueues[static_cast<std::size_t>((m_frontQueueNum + 1) % m_maxQueue)];
}

}  // namespace KelvoGame
