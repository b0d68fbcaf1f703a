#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class Component;
}

namespace KelvoGame::Bubble::AutoPlay {

// The middle of a part of an overlay canvas, whose world points are screen points: where a finger
// taps it.
engine::Vector2 ScreenCentreOf(const engine::Component& part);

}  // namespace KelvoGame::Bubble::AutoPlay
