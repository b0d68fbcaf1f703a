#pragma once
#include <any>
#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/ObjectPool.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"

namespace KelvoGame {

// The game's typed publish/subscribe channel. An event record is a small value whose type names the
// event; every handler subscribed to exactly that type receives it: the pre list first, then the main
// list, then the post list, each in subscription order. A publish is delivered at once, queued for a
// drain in a later frame (post), or held back while another delivery runs (deferred).
// Main thread only: nothing here is guarded.
class EventDispatcher {
public:
    template <typename TEvent>
    using Handler = engine::Delegate<void(const TEvent&)>;

    // A queued or deferred publish: a copy of the record and the set that will deliver it.
    class EventData {
    public:
        std::any arg;
        engine::Delegate<void(EventData&)> callback;
    };

    template <typename T>
    class EventCallback;

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The handler set of TEvent, made empty on first use and kept for the life of the bus.
    template <typename TEvent>
    EventCallback<TEvent>& OnEvent();

    template <typename TEvent>
    void Subscribe(const Handler<TEvent>& action) {
        OnEvent<TEvent>().Subscribe(action);
    }
    template <typename TEvent>
    void SubscribePre(const Handler<TEvent>& action) {
        OnEvent<TEvent>().SubscribePre(action);
    }
    template <typename TEvent>
    void SubscribePost(const Handler<TEvent>& action) {
        OnEvent<TEvent>().SubscribePost(action);
    }
    // Removes the last equal handler from the main, the pre and the post list, each.
    template <typename TEvent>
    void Unsubscribe(const Handler<TEvent>& action) {
        OnEvent<TEvent>().Unsubscribe(action);
    }

    // The same with the record type read off the member function: Subscribe(this, &X::OnGameStart).
    template <typename TEvent, typename T>
    void Subscribe(T* object, void (T::*method)(const TEvent&)) {
        Subscribe<TEvent>({object, method});
    }
    template <typename TEvent, typename T>
    void SubscribePre(T* object, void (T::*method)(const TEvent&)) {
        SubscribePre<TEvent>({object, method});
    }
    template <typename TEvent, typename T>
    void SubscribePost(T* object, void (T::*method)(const TEvent&)) {
        SubscribePost<TEvent>({object, method});
    }
    template <typename TEvent, typename T>
    void Unsubscribe(T* object, void (T::*method)(const TEvent&)) {
        Unsubscribe<TEvent>({object, method});
    }

    // At once by default. `post` queues the record for the next drain; `deferred` holds it back
    // until no delivery runs (and delivers at once when none does).
    template <typename TEvent>
    void Publish(const TEvent& e, bool post = false, bool deferred = false) {
        OnEvent<TEvent>().Publish(e, post, deferred);
    }
    template <typename TEvent>
    void Post(const TEvent& e) {
        Publish(e, true, false);
    }
    template <typename TEvent>
    void PublishDefered(const TEvent& e) {
        Publish(e, false, true);
    }

    // Drops every subscription, every queued and deferred record, and sets the nesting count to 0.
    void Reset();
    // Logs the record types of the game's event namespaces whose main list holds 3 or more handlers.
    void Dump() const;
    // The same after a load of `scene`, only for lists that hold more than when that scene was first
    // loaded: the listeners a scene is built with are there by design, more at a later load of it are
    // left over from before. The first load of a scene sets its counts and reports nothing.
    void DumpAboveBuilt(const std::string& scene);

    template <typename TEvent>
    bool HasEvent() const {
        const auto key = static_cast<std::size_t>(EventKey<TEvent>());
        return key < m_eventsSubject.size() && m_eventsSubject[key] != nullptr;
    }
    int ActionNest() const { return m_actionNest; }
    bool ActionStarted() const { return m_actionStarted; }
    // Records waiting in the post queues and the deferred queue.
    std::size_t PendingCount() const;

private:
    using WrapAction = engine::Delegate<void(EventData&)>;
    using Queue = std::deque<EventData*>;

    class EventCallbackBase {
    public:
        virtual ~EventCallbackBase() = default;
        virtual void Clear() = 0;
        virtual std::size_t MainCount() const = 0;
        virtual const std::type_info& RecordType() const = 0;
        virtual const std::type_info& HandlerType() const = 0;
    };

    // Raises the nesting count for one delivery and puts it back however the delivery ends. It
    // restores the outer value rather than counting down, so a Reset from inside a handler leaves
    // the count right for the deliveries still running.
    class NestGuard {
    public:
        explicit NestGuard(int& nest) : m_nest(nest), m_outer(nest) { ++m_nest; }
        ~NestGuard() { m_nest = m_outer; }
        NestGuard(const NestGuard&) = delete;
        NestGuard& operator=(const NestGuard&) = delete;

    private:
        int& m_nest;
        int m_outer;
    };

    static int NextEventKey();
    // A small number per record type, the same on every bus; sets are found by index, so the
    // lookup of a publish never hashes nor allocates.
    template <typename TEvent>
    static int EventKey() {
        static const int key = NextEventKey();
        return key;
    }
    // Called from inside a catch block: logs the failure being handled.
    static void LogHandlerFailure(const std::type_info& record);
    // Dump's warnings for one crowded list of the game's event namespaces.
    static void Report(const EventCallbackBase& set);

    template <typename T>
    EventData* TakeEventData(const WrapAction& callback, const T& arg) {
        EventData* data = m_eventDataPool.Get();
        data->arg = arg;
        data->callback = callback;
        return data;
    }
    void AddToDeferredQueue(EventData* data);
    void FlushDeferredQueueAction();
    void EnqueueEvent(EventData* data);
    void DoQueueAction();
    void HandOverDrain();
    void RunEventData(EventData* data);
    void SwapQueue();
    Queue& CurrentQueue();
    Queue& NextQueue();

    std::array<Queue, 2> m_postQueues;
    Queue m_deferredQueue;
    ObjectPool<EventData> m_eventDataPool;
    int m_frontQueueNum = 0;  // the queue a drain empties; the other one takes new posts
    static constexpr int m_maxQueue = 2;
    int m_actionNest = 0;          // deliveries running right now
    bool m_actionStarted = false;  // a drain is handed over and has not finished
    std::vector<std::unique_ptr<EventCallbackBase>> m_eventsSubject;        // indexed by EventKey
    std::map<std::string, std::vector<std::size_t>> m_builtListenerCounts;  // main-list counts by EventKey
};

// The handler set of one record type on one bus.
template <typename T>
class EventDispatcher::EventCallback final : public EventDispatcher::EventCallbackBase {
public:
    using Handler = EventDispatcher::Handler<T>;

    explicit EventCallback(EventDispatcher& owner)
        : dispatcher(owner), wrapAction(this, &EventCallback::DoAction) {}

    void Subscribe(const Handler& action) {
        if (action) callback.Subscribe(action);
    }
    void SubscribePre(const Handler& action) {
        if (action) callbackPre.Subscribe(action);
    }
    void SubscribePost(const Handler& action) {
        if (action) callbackPost.Subscribe(action);
    }
    void Unsubscribe(const Handler& action) {
        callback.Unsubscribe(action);
        callbackPre.Unsubscribe(action);
        callbackPost.Unsubscribe(action);
    }

    void Publish(const T& arg, bool post, bool deferred) {
        if (post) {
            dispatcher.EnqueueEvent(dispatcher.TakeEventData(wrapAction, arg));
            return;
        }
        if (deferred && dispatcher.m_actionNest > 0) {
            dispatcher.AddToDeferredQueue(dispatcher.TakeEventData(wrapAction, arg));
            return;
        }
        {
            NestGuard nest(dispatcher.m_actionNest);
            DoAction(arg);
        }
        if (dispatcher.m_actionNest == 0) dispatcher.FlushDeferredQueueAction();
    }

    // One delivery. Each list is read when its turn comes: a handler that an earlier list adds to a
    // later one runs in this delivery, one added to the list that is running waits for the next.
    void DoAction(const T& arg) {
        Run(callbackPre, arg);
        Run(callback, arg);
        Run(callbackPost, arg);
    }
    void DoAction(EventData& data) { DoAction(*std::any_cast<T>(&data.arg)); }

    bool Empty() const { return callback.Empty() && callbackPre.Empty() && callbackPost.Empty(); }

private:
    void Clear() override {
        callback.Clear();
        callbackPre.Clear();
        callbackPost.Clear();
    }
    std::size_t MainCount() const override { return callback.Count(); }
    const std::type_info& RecordType() const override { return typeid(T); }
    const std::type_info& HandlerType() const override { return typeid(Handler); }

    static void Run(const engine::Event<const T&>& list, const T& arg) {
        list.RaiseEach([&arg](const Handler& handler) {
            // A failing handler would otherwise skip the handlers after it and unwind the
            // publisher; the others still get the event.
            try {
                handler(arg);
            } catch (...) {
                LogHandlerFailure(typeid(T));
            }
        });
    }

    engine::Event<const T&> callback;
    engine::Event<const T&> callbackPre;
    engine::Event<const T&> callbackPost;
    EventDispatcher& dispatcher;
    WrapAction wrapAction;
};

template <typename TEvent>
EventDispatcher::EventCallback<TEvent>& EventDispatcher::OnEvent() {
    const auto key = static_cast<std::size_t>(EventKey<TEvent>());
    if (key >= m_eventsSubject.size()) m_eventsSubject.resize(key + 1);
    auto& set = m_eventsSubject[key];
    if (!set) set = std::make_unique<EventCallback<TEvent>>(*this);
    return static_cast<EventCallback<TEvent>&>(*set);
}

}  // namespace KelvoGame
