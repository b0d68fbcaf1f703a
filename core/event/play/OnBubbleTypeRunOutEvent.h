#pragma once
#include "board/BubbleTypeColor.h"

namespace KelvoGame::Bubble::Play::Event {

// The last bubble of this type and colour has left the board.
struct OnBubbleTypeRunOutEvent {
    BubbleTypeColor typeColor;
};

}  // namespace KelvoGame::Bubble::Play::Event
