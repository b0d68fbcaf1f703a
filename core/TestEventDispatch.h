#pragma once
#include <string>

#include "core/EventDispatcher.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame {

// A test-scene component that measures immediate delivery: every frame it publishes 200 records to a
// handler that does nothing, on a bus of its own.
class TestEventDispatch : public engine::Behaviour {
public:
    struct DumpyEvent {
        std::string name;
    };

private:
    static constexpr int kEventsPerFrame = 200;

    // The bus is the component's own and goes with it, so the handler is never removed.
    void Start() override;
    void Update() override;
    void OnReceiveEvent(const DumpyEvent& e);

    EventDispatcher dispatcher;
};

}  // namespace KelvoGame
