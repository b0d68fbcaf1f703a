/*
 * Checks the order in which an EventDispatcher delivers events, what it does when a handler
 * throws, and what its dumps report. Most tests are table rows: a row drives a fresh Scenario,
 * whose probes write what they hear into one shared log, and the joined log is compared with the
 * expected string. Probes can also react once, which is how a row subscribes, publishes, posts or
 * throws from inside a running delivery. Posted events need a frame of the headless world to
 * arrive, so the rows that post also step frames.
 */
#include "core/EventDispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event/OnSceneLoadedEvent.h"
#include "core/event/OnSystemServiceLoadedEvent.h"
#include "core/event/play/OnGameEnterEvent.h"
#include "core/event/play/OnGameExitEvent.h"
#include "core/event/play/OnGameLoadedEvent.h"
#include "engine/testing/HeadlessWorld.h"
#include "engine/testing/LogCapture.h"

namespace KelvoGame {
namespace {

struct Ping {
    int value;
};
struct Pong {
    int value;
};

// Declared ahead because a Probe points to its Scenario while the Scenario holds its probes by
// value; Hear is defined once both are complete.
struct Scenario;

// A subscriber that writes what it hears into the scenario's log, then runs its reaction once.
struct Probe {
    // Points back to the owner, so a Scenario has to stay where it was built: the probes of a copy
    // would go on writing into the original's log.
    Scenario* scenario;
    std::string name;
    // Empty means the probe only listens. It is used up by the first event heard, of whichever
    // type.
    std::function<void()> react;

    void OnPing(const Ping& e) { Hear("ping" + std::to_string(e.value)); }
    void OnPong(const Pong& e) { Hear("pong" + std::to_string(e.value)); }
    void Hear(const std::string& what);
};

// A private bus on a headless world, five subscribers and the log of what they heard, in order.
struct Scenario {
    // Declared before the bus, so it is built first and destroyed last. Stepping its frames is
    // what drains the bus's queue.
    engine::testing::HeadlessWorld world;
    EventDispatcher bus;
    std::vector<std::string> log;
    Probe a{this, "a", {}}, b{this, "b", {}}, c{this, "c", {}}, d{this, "d", {}}, e{this, "e", {}};

    void Note(const std::string& what) { log.push_back(what); }
    void Frame() { world.StepFrames(1); }
    // Joins the entries with single spaces, so that a whole delivery order is compared as one
    // string such as "a:ping1 b:ping1".
    std::string Heard() const {
        std::string joined;
        for (const std::string& entry : log)
            joined += (joined.empty() ? "" : " ") + entry;
        return joined;
    }
};

void Probe::Hear(const std::string& what) {
    // Noted before the reaction, so the entry comes ahead of whatever the reaction causes and is
    // there even when the reaction throws.
    scenario->Note(name + ":" + what);
    if (!react) return;
    // Taken out and cleared before the call. The reaction may cause an event that comes back to
    // this probe, and it must not run again then. The explicit null is needed because a moved-from
    // std::function is in an unspecified state.
    auto reaction = std::move(react);
    react = nullptr;
    reaction();
}

// Names a parameterised case after the case's own description.
struct CaseName {
    // GoogleTest accepts only letters, digits and underscores here and wants names to be unique
    // within a suite, so two descriptions must not differ in punctuation alone. "at once" becomes
    // at_once. The cast matters because isalnum is undefined for negative char values.
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& param) const {
        std::string name;
        for (const char* p = param.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    }
};

struct BusCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // on the Scenario they are given.
    void (*run)(Scenario&);
    const char* heard;
};
// GoogleTest finds this by argument-dependent lookup and prints the description instead of the raw
// bytes of the struct, so it has to stay in the namespace of BusCase.
void PrintTo(const BusCase& c, std::ostream* os) {
    *os << c.name;
}

const BusCase kBusCases[] = {
    {"nobody subscribed: nothing happens and an empty set stays",
     [](Scenario& s) {
         // False before the first publish and true after it: publishing to nobody still creates
         // the set for that type.
         EXPECT_FALSE(s.bus.HasEvent<Ping>());
         s.bus.Publish(Ping{1});
         EXPECT_TRUE(s.bus.HasEvent<Ping>());
         EXPECT_TRUE(s.bus.OnEvent<Ping>().Empty());
     },
     ""},
    {"subscribed twice runs twice, one unsubscribe leaves one",
     [](Scenario& s) {
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Publish(Ping{1});
         s.bus.Unsubscribe(&s.a, &Probe::OnPing);
         s.bus.Publish(Ping{2});
     },
     "a:ping1 a:ping1 a:ping2"},
    {"unsubscribe searches the pre and post lists too",
     [](Scenario& s) {
         // Unsubscribe is not told which list holds the handler, yet a leaves the pre list and b
         // the post list, so only c hears the event.
         s.bus.SubscribePre(&s.a, &Probe::OnPing);
         s.bus.SubscribePost(&s.b, &Probe::OnPing);
         s.bus.Subscribe(&s.c, &Probe::OnPing);
         s.bus.Unsubscribe(&s.a, &Probe::OnPing);
         s.bus.Unsubscribe(&s.b, &Probe::OnPing);
         s.bus.Publish(Ping{1});
     },
     "c:ping1"},
    {"unsubscribing a stranger or subscribing nothing changes nothing",
     [](Scenario& s) {
         // None of these three calls may disturb a's Ping handler: an empty handler, a probe that
         // never subscribed, and a itself under the wrong event type.
         s.bus.Subscribe<Ping>({});
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Unsubscribe(&s.b, &Probe::OnPing);
         s.bus.Unsubscribe(&s.a, &Probe::OnPong);
         s.bus.Publish(Ping{1});
     },
     "a:ping1"},
    {"pre then main then post whatever the subscription order",
     [](Scenario& s) {
         // Subscribed as a, b, c, d, e but heard as c, e, b, d, a: the list decides first, then
         // the subscription order within the list.
         s.bus.SubscribePost(&s.a, &Probe::OnPing);
         s.bus.Subscribe(&s.b, &Probe::OnPing);
         s.bus.SubscribePre(&s.c, &Probe::OnPing);
         s.bus.Subscribe(&s.d, &Probe::OnPing);
         s.bus.SubscribePre(&s.e, &Probe::OnPing);
         s.bus.Publish(Ping{1});
     },
     "c:ping1 e:ping1 b:ping1 d:ping1 a:ping1"},
    {"a main handler added by a pre handler runs in the same delivery",
     [](Scenario& s) {
         // The main list is read only after the pre handlers have run, so b already hears ping1.
         s.a.react = [&s] { s.bus.Subscribe(&s.b, &Probe::OnPing); };
         s.bus.SubscribePre(&s.a, &Probe::OnPing);
         s.bus.Publish(Ping{1});
         s.bus.Publish(Ping{2});
     },
     "a:ping1 b:ping1 a:ping2 b:ping2"},
    {"a main handler added by a main handler runs from the next delivery",
     [](Scenario& s) {
         // Here the main list is already being walked when b joins it, so b misses ping1 and
         // starts with ping2.
         s.a.react = [&s] { s.bus.Subscribe(&s.b, &Probe::OnPing); };
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Publish(Ping{1});
         s.bus.Publish(Ping{2});
     },
     "a:ping1 a:ping2 b:ping2"},
    {"a handler's own publish is delivered whole before it goes on",
     [](Scenario& s) {
         // Pong runs through its own pre and post lists inside a's handler. Only then does a go
         // on, and d gets the outer Ping last.
         s.a.react = [&s] {
             s.bus.Publish(Pong{1});
             s.Note("a-goes-on");
         };
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.SubscribePost(&s.b, &Probe::OnPong);
         s.bus.SubscribePre(&s.c, &Probe::OnPong);
         s.bus.Subscribe(&s.d, &Probe::OnPing);
         s.bus.Publish(Ping{1});
     },
     "a:ping1 c:pong1 b:pong1 a-goes-on d:ping1"},
    {"a queued event is not delivered inside the publisher's call",
     [](Scenario& s) {
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Post(Ping{1});
         s.Note("posted");
         s.Frame();
     },
     "posted a:ping1"},
    {"a post made during a drain waits for the next drain",
     [](Scenario& s) {
         // The first frame delivers ping1 alone. The Ping posted by the handler stays queued until
         // the second frame, after the marker.
         s.a.react = [&s] { s.bus.Post(Ping{2}); };
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Post(Ping{1});
         s.Frame();
         s.Note("next-frame");
         s.Frame();
     },
     "a:ping1 next-frame a:ping2"},
    {"posts of different types arrive in posting order",
     [](Scenario& s) {
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Subscribe(&s.b, &Probe::OnPong);
         s.bus.Post(Pong{1});
         s.bus.Post(Ping{2});
         s.bus.Post(Pong{3});
         s.Frame();
     },
     "b:pong1 a:ping2 b:pong3"},
    {"a deferred publish while nothing runs is delivered at once",
     [](Scenario& s) {
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.PublishDefered(Ping{1});
         s.Note("published");
     },
     "a:ping1 published"},
    {"a deferred publish in a nested delivery waits for the outermost one",
     [](Scenario& s) {
         // Two deliveries are open when b defers Pong{2}: the Ping and the Pong{1} inside it. The
         // end of the inner one does not release it. It goes out after c has heard the Ping, yet
         // before the outer Publish returns to its caller.
         s.a.react = [&s] {
             s.bus.Publish(Pong{1});
             s.Note("a-goes-on");
         };
         s.b.react = [&s] {
             s.bus.PublishDefered(Pong{2});
             s.Note("b-goes-on");
         };
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Subscribe(&s.b, &Probe::OnPong);
         s.bus.Subscribe(&s.c, &Probe::OnPing);
         s.bus.Publish(Ping{1});
         s.Note("publisher-goes-on");
     },
     "a:ping1 b:pong1 b-goes-on a-goes-on c:ping1 b:pong2 publisher-goes-on"},
    {"a deferred publish during a drain waits for the whole drain",
     [](Scenario& s) {
         // Both posts belong to one drain, so pong9 follows ping2 although it was deferred during
         // ping1.
         s.a.react = [&s] { s.bus.PublishDefered(Pong{9}); };
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Subscribe(&s.b, &Probe::OnPong);
         s.bus.Post(Ping{1});
         s.bus.Post(Ping{2});
         s.Frame();
     },
     "a:ping1 a:ping2 b:pong9"},
    {"a post from the deferred flush after a drain goes to the next drain",
     [](Scenario& s) {
         // The frame delivers ping1 and then flushes pong2, where b posts ping3. That post is too
         // late for the drain just finished, so it shows up after the marker.
         s.a.react = [&s] { s.bus.PublishDefered(Pong{2}); };
         s.b.react = [&s] { s.bus.Post(Ping{3}); };
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Subscribe(&s.b, &Probe::OnPong);
         s.bus.Post(Ping{1});
         s.Frame();
         s.Note("next-frame");
         s.Frame();
     },
     "a:ping1 b:pong2 next-frame a:ping3"},
    {"reset drops the subscriptions and the queued records",
     [](Scenario& s) {
         s.bus.Subscribe(&s.a, &Probe::OnPing);
         s.bus.Post(Ping{1});
         s.bus.Reset();
         s.Frame();
         // The bus stays usable after a reset: b hears ping2, while a, subscribed before it, hears
         // nothing.
         s.bus.Subscribe(&s.b, &Probe::OnPing);
         s.bus.Publish(Ping{2});
     },
     "b:ping2"},
};

class BusEdgeCase : public testing::TestWithParam<BusCase> {};

TEST_P(BusEdgeCase, DeliversInOrder) {
    Scenario s;
    GetParam().run(s);
    EXPECT_EQ(s.Heard(), GetParam().heard);
    // Whatever the case published, nothing is left running, waiting or scheduled.
    EXPECT_EQ(s.bus.ActionNest(), 0);
    EXPECT_EQ(s.bus.PendingCount(), 0u);
    EXPECT_FALSE(s.bus.ActionStarted());
}

INSTANTIATE_TEST_SUITE_P(EventDispatcher, BusEdgeCase, testing::ValuesIn(kBusCases), CaseName());

// How the event whose first handler fails reaches the bus.
struct FailureCase {
    const char* name;
    void (*deliver)(Scenario&);
    const char* heard;
    // The one log line expected in full. A thrown std::exception adds its message after the
    // event's name.
    const char* error;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

const FailureCase kFailureCases[] = {
    {"at once", [](Scenario& s) { s.bus.Publish(Ping{1}); }, "a:ping1 b:ping1",
     "error: event handler failed on Ping: boom"},
    {"queued",
     [](Scenario& s) {
         s.bus.Post(Ping{1});
         s.Frame();
     },
     "a:ping1 b:ping1", "error: event handler failed on Ping: boom"},
    {"deferred inside another delivery",
     [](Scenario& s) {
         // The Ping waits until the Pong delivery is over, so a's failure happens in the deferred
         // flush and not in a direct publish.
         s.c.react = [&s] { s.bus.PublishDefered(Ping{1}); };
         s.bus.Subscribe(&s.c, &Probe::OnPong);
         s.bus.Publish(Pong{0});
     },
     "c:pong0 a:ping1 b:ping1", "error: event handler failed on Ping: boom"},
    {"failing with something that is no exception",
     [](Scenario& s) {
         // Replaces the exception set up by the test. An int carries no message, so the log line
         // ends at the event's name.
         s.a.react = [] { throw 7; };
         s.bus.Publish(Ping{1});
     },
     "a:ping1 b:ping1", "error: event handler failed on Ping"},
};

class FailingHandler : public testing::TestWithParam<FailureCase> {};

TEST_P(FailingHandler, IsLoggedAndTheBusKeepsDelivering) {
    Scenario s;
    engine::testing::LogCapture logs;
    // Set before the case runs, so that a case can put its own reaction in its place. It throws
    // once only, which lets a handle the later events normally.
    s.a.react = [] { throw std::runtime_error("boom"); };
    s.bus.Subscribe(&s.a, &Probe::OnPing);
    s.bus.Subscribe(&s.b, &Probe::OnPing);

    EXPECT_NO_THROW(GetParam().deliver(s));
    EXPECT_EQ(s.Heard(), GetParam().heard);
    EXPECT_THAT(logs.Lines(), testing::ElementsAre(GetParam().error));
    EXPECT_EQ(s.bus.ActionNest(), 0);

    // Had the count stayed raised, the deferred publish would wait forever and the drain with it.
    s.log.clear();
    s.bus.PublishDefered(Ping{2});
    s.bus.Post(Ping{3});
    s.Frame();
    EXPECT_EQ(s.Heard(), "a:ping2 b:ping2 a:ping3 b:ping3");
}

INSTANTIATE_TEST_SUITE_P(EventDispatcher, FailingHandler, testing::ValuesIn(kFailureCases), CaseName());

template <typename T>
void Ignore(const T&) {}

// Subscribes the same function again and again. Duplicates are kept as separate entries, so the
// list grows by exactly the given number.
template <typename T>
void SubscribeTimes(EventDispatcher& bus, int times, bool pre = false) {
    for (int i = 0; i < times; ++i) {
        if (pre) {
            bus.SubscribePre<T>(&Ignore<T>);
        } else {
            bus.Subscribe<T>(&Ignore<T>);
        }
    }
}

TEST(EventDispatcherDump, ReportsCrowdedMainListsOfTheGameEventNamespaces) {
    using namespace Bubble;
    EventDispatcher bus;
    SubscribeTimes<Play::Event::OnGameEnterEvent>(bus, 3);
    SubscribeTimes<Play::Event::OnGameExitEvent>(bus, 2);          // too few
    SubscribeTimes<Play::Event::OnGameLoadedEvent>(bus, 3, true);  // pre lists are not looked at
    SubscribeTimes<OnSceneLoadedEvent>(bus, 3);                    // not an event namespace
    SubscribeTimes<Ping>(bus, 3);
    SubscribeTimes<Event::OnSystemServiceLoadedEvent>(bus, 4);

    engine::testing::LogCapture logs;
    bus.Dump();
    // Three handlers are enough for a report and two are not. Each reported list gives two lines,
    // the event's name and then its count.
    EXPECT_THAT(logs.Lines(), testing::ElementsAre("warning: checking = OnGameEnterEvent",
                                                   testing::StartsWith("warning: event handler count = 3 "),
                                                   "warning: checking = OnSystemServiceLoadedEvent",
                                                   testing::StartsWith("warning: event handler count = 4 ")));
}

// The listeners a scene is built with are by design; more of them at a later load are left over.
TEST(EventDispatcherDump, AfterALoadReportsOnlyListsAboveWhatTheSceneWasBuiltWith) {
    using namespace Bubble;
    EventDispatcher bus;
    engine::testing::LogCapture logs;
    SubscribeTimes<Play::Event::OnGameEnterEvent>(bus, 6);
    // The first call for a scene name records the handler counts, and later calls with that name
    // compare against them. Six handlers at both calls therefore report nothing.
    bus.DumpAboveBuilt("GamePlayScene");
    bus.DumpAboveBuilt("GamePlayScene");
    SubscribeTimes<Play::Event::OnGameExitEvent>(bus, 4);
    bus.DumpAboveBuilt("MainMenuScene");  // its first load: what it has is what it was built with
    EXPECT_THAT(logs.Lines(), testing::IsEmpty());

    SubscribeTimes<Play::Event::OnGameEnterEvent>(bus, 1);
    // Compared with what GamePlayScene had at its own first load: 7 enter handlers against 6, and
    // 4 exit handlers against none. The counts recorded for MainMenuScene play no part.
    bus.DumpAboveBuilt("GamePlayScene");
    EXPECT_THAT(logs.Lines(), testing::ElementsAre("warning: checking = OnGameEnterEvent",
                                                   testing::StartsWith("warning: event handler count = 7 "),
                                                   "warning: checking = OnGameExitEvent",
                                                   testing::StartsWith("warning: event handler count = 4 ")));
}

}  // namespace
}  // namespace KelvoGame
