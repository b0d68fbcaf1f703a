#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

// A marker the bubble templates may carry; the fall of a bubble is its controller's work, so it does
// nothing itself.
class BubbleHangController : public engine::Behaviour {};

}  // namespace KelvoGame::Bubble
