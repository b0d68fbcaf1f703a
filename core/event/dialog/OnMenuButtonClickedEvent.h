#pragma once

namespace KelvoGame::Bubble::Dialog::Event {

// The menu button has been clicked.
struct OnMenuButtonClickedEvent {
    bool clickedMenuBtn = false;
};

}  // namespace KelvoGame::Bubble::Dialog::Event
