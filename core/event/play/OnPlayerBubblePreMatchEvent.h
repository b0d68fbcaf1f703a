#pragma once
#include "core/event/play/PlayerBubbleMatchInfo.h"

namespace KelvoGame::Bubble::Play::Event {

// A player's bubble before its colour match.
struct OnPlayerBubblePreMatchEvent : PlayerBubbleMatchInfo {};

}  // namespace KelvoGame::Bubble::Play::Event
