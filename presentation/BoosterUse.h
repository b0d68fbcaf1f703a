#pragma once

namespace KelvoGame::Bubble::Play {

namespace Event {
struct OnComsumeInventoryItemEvent;
}

// What both booster-bar styles do alike: whether a click on a booster may be taken, and taking a
// booster out of the inventory once a shot has used it.

// True while the shooter takes no shots (start, win, lose and the other block reasons).
bool IsShootingBlocked();

// Takes the item the shot used (named by the notice, or the booster of its bubble kind) out of the
// inventory and reports the use with the item's unit price. False when nothing was taken: the notice
// names no booster, or none is left.
bool ConsumeUsedBooster(const Event::OnComsumeInventoryItemEvent& e);

}  // namespace KelvoGame::Bubble::Play
