#pragma once

namespace KelvoGame::Bubble::Dialog::Event {

// The background dim has been shown or hidden.
struct OnDimVisibleChangeEvent {
    bool isVisibled = false;
};

}  // namespace KelvoGame::Bubble::Dialog::Event
