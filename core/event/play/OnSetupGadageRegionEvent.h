#pragma once
#include "engine/math/Rect.h"

namespace KelvoGame::Bubble::Play::Event {

// The world rectangle of the drop area where gadgets and rescued animals move.
struct OnSetupGadageRegionEvent {
    engine::Rect region;
};

}  // namespace KelvoGame::Bubble::Play::Event
