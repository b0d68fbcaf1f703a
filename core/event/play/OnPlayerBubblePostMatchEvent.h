#pragma once
#include "core/event/play/PlayerBubbleMatchInfo.h"

namespace KelvoGame::Bubble::Play::Event {

// A player's bubble after its colour match.
struct OnPlayerBubblePostMatchEvent : PlayerBubbleMatchInfo {};

}  // namespace KelvoGame::Bubble::Play::Event
