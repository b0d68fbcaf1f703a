#pragma once
#include "engine/math/Rect.h"

namespace KelvoGame::Bubble::Play::Event {

// The world rectangle the play background must cover.
struct OnSetupGamePlayBackgroundEvent {
    engine::Rect region;
};

}  // namespace KelvoGame::Bubble::Play::Event
