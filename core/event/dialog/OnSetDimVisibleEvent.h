#pragma once

namespace KelvoGame::Bubble::Dialog::Event {

// Asks for the background dim to be shown or hidden.
class OnSetDimVisibleEvent {
public:
    explicit OnSetDimVisibleEvent(bool visible) : m_visible(visible) {}

    bool visible() const { return m_visible; }

private:
    bool m_visible;
};

}  // namespace KelvoGame::Bubble::Dialog::Event
