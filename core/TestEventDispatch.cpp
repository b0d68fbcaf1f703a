/*
 * Subscribes an empty handler once, then publishes one default record repeatedly each frame, so
 * mostly dispatch itself is exercised.
 */
#include "core/TestEventDispatch.h"

namespace KelvoGame {

void TestEventDispatch::Start() {
    dispatcher.Subscribe(this, &TestEventDispatch::OnReceiveEvent);
}

void TestEventDispatch::Update() {
    const DumpyEvent e;
    for (int i = 0; i < kEventsPerFrame; ++i)
        dispatcher.Publish(e);
}

void TestEventDispatch::OnReceiveEvent(const DumpyEvent&) {}

}  // namespace KelvoGame
