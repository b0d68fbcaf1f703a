/*
 * Measures the time and the heap allocations of publishing one event through the dispatcher to
 * three listeners. They are subscribed once, before the loop, so an iteration holds the dispatch
 * and the handlers' work alone.
 */
#include <benchmark/benchmark.h>

#include "core/EventDispatcher.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/testing/AllocationCounter.h"

namespace {

using KelvoGame::Bubble::Play::Event::OnGameStartEvent;

struct Listener {
    int restarts = 0;
    void OnGameStart(const OnGameStartEvent& e) { restarts += e.isRestart ? 1 : 0; }
};

// One immediate publish to a pre, a main and a post handler, as the level start does it.
void BM_EventBusImmediatePublish3Handlers(benchmark::State& state) {
    KelvoGame::EventDispatcher bus;
    Listener pre, main, post;
    bus.SubscribePre(&pre, &Listener::OnGameStart);
    bus.Subscribe(&main, &Listener::OnGameStart);
    bus.SubscribePost(&post, &Listener::OnGameStart);

    // Read after the subscriptions, so what they allocate is left out. No publish runs beforehand,
    // so whatever the first one allocates counts towards the average.
    const long before = engine::testing::AllocationCount();
    for (auto _ : state) {
        bus.Publish(OnGameStartEvent{true});
        benchmark::DoNotOptimize(main.restarts);
    }
    const auto allocations = static_cast<double>(engine::testing::AllocationCount() - before);
    // kAvgIterations divides the total by the iterations: 0 means that no publish allocated.
    state.counters["allocs_per_publish"] =
        benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EventBusImmediatePublish3Handlers);

}  // namespace
