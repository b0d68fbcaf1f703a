/*
 * Checks how delegates compare and how an event calls, drops and clears its handlers. The
 * recorders write into one log they share by pointer, so the order of calls across several objects
 * can be compared as a single list. The last test edits the event from inside a running handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Event.h"

namespace engine {
namespace {

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void On(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "/other:" + std::to_string(v)); }
};

int g_freeCalls = 0;
void FreeHandler(int v) {
    g_freeCalls += v;
}

TEST(Delegate, EqualWhenSameFunctionOnSameObject) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    using D = Delegate<void(int)>;
    EXPECT_EQ(D(&a, &Recorder::On), D(&a, &Recorder::On));
    EXPECT_FALSE(D(&a, &Recorder::On) == D(&b, &Recorder::On));
    EXPECT_FALSE(D(&a, &Recorder::On) == D(&a, &Recorder::Other));
    EXPECT_EQ(D(&FreeHandler), D(&FreeHandler));
    // Two lambdas with the same body are still unequal, because each FromCallable makes a target
    // of its own. Copies of one such delegate stay equal, so a caller must keep a copy to
    // unsubscribe it later.
    D callable = D::FromCallable([](int) {});
    D copy = callable;
    EXPECT_EQ(callable, copy);
    EXPECT_FALSE(callable == D::FromCallable([](int) {}));
}

TEST(Event, RaisesInSubscriptionOrderAndUnsubscribesLastEqual) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Event<int> e;
    e.Subscribe(&a, &Recorder::On);
    e.Subscribe(&b, &Recorder::On);
    e.Subscribe(&a, &Recorder::On);
    e.Subscribe(Delegate<void(int)>(&FreeHandler));
    g_freeCalls = 0;
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
    EXPECT_EQ(g_freeCalls, 1);

    log.clear();
    // The first recorder is subscribed first and third, and the third entry is the one removed.
    // Dropping the first entry instead would log "b:2" before "a:2".
    EXPECT_TRUE(e.Unsubscribe(&a, &Recorder::On));
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));
    EXPECT_FALSE(e.Unsubscribe(&b, &Recorder::Other));
    e.Clear();
    EXPECT_TRUE(e.Empty());
}

// A handler that changes the subscriptions affects the next raise, not the running one.
struct SelfRemover {
    Event<int>* event;
    std::vector<std::string>* log;
    Recorder* late;
    void On(int v) {
        log->push_back("remover:" + std::to_string(v));
        // Both edits happen inside Raise(1), yet that raise logs just "remover:1". The swapped-in
        // handler is first heard in Raise(2).
        event->Unsubscribe(this, &SelfRemover::On);
        event->Subscribe(late, &Recorder::On);
    }
};

TEST(Event, HandlersMayChangeSubscriptionsWhileRaising) {
    std::vector<std::string> log;
    Event<int> e;
    Recorder late{&log, "late"};
    SelfRemover remover{&e, &log, &late};
    e.Subscribe(&remover, &SelfRemover::On);
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"remover:1"}));
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"remover:1", "late:2"}));
}

}  // namespace
}  // namespace engine
