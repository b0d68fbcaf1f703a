// A test folder of its own: the allocation counter replaces operator new for the whole executable.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/testing/AllocationCounter.h"

namespace KelvoGame {
namespace {

using Bubble::Play::Event::OnGameStartEvent;

struct Listener {
    int restarts = 0;
    void OnGameStart(const OnGameStartEvent& e) { restarts += e.isRestart ? 1 : 0; }
};

TEST(EventBusAllocation, ImmediatePublishToSubscribedHandlersAllocatesNothing) {
    EventDispatcher bus;
    Listener pre, main, post;
    bus.SubscribePre(&pre, &Listener::OnGameStart);
    bus.Subscribe(&main, &Listener::OnGameStart);
    bus.SubscribePost(&post, &Listener::OnGameStart);

    const long before = engine::testing::AllocationCount();
    for (int i = 0; i < 100; ++i)
        bus.Publish(OnGameStartEvent{true});
    EXPECT_EQ(engine::testing::AllocationCount() - before, 0);
    EXPECT_EQ(pre.restarts + main.restarts + post.restarts, 300);
}

}  // namespace
}  // namespace KelvoGame
