#pragma once

namespace KelvoGame::Bubble::Dialog::Event {

// Which parts of the status bar show, as flag bits.
struct OnStatusBarVisibleEvent {
    int featureFlag = 0;
};

}  // namespace KelvoGame::Bubble::Dialog::Event
