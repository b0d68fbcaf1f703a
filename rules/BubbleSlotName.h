#pragma once

namespace KelvoGame::Bubble::Play {

// The turret's ammo slots in firing order; the third stays locked for the whole play.
enum class BubbleSlotName : int { First = 0, Second = 1, Third = 2, Max = 3, None = 3 };

}  // namespace KelvoGame::Bubble::Play
