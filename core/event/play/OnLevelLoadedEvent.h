#pragma once

namespace KelvoGame::Bubble::Play::Event {

// The board holds the level: after a first load, or again after a restart.
struct OnLevelLoadedEvent {
    bool m_isReload = false;
};

}  // namespace KelvoGame::Bubble::Play::Event
