#pragma once

namespace KelvoGame::Bubble::Dialog::Event {

// The menu button's animation starts or ends, opening or closing the menu.
struct OnMenuBtnAnimEvent {
    bool isAnimStart = false;
    bool isOpened = false;
};

}  // namespace KelvoGame::Bubble::Dialog::Event
