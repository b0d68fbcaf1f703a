#pragma once

namespace KelvoGame {
class SystemService;
}  // namespace KelvoGame

namespace KelvoGame::Bubble::Event {

// A system service has finished its set-up.
struct OnSystemServiceLoadedEvent {
    SystemService* service = nullptr;  // not to be kept past the delivery
};

}  // namespace KelvoGame::Bubble::Event
