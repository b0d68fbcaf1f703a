#pragma once

namespace KelvoGame::Bubble::Play {

// What the player's shot did this move.
enum class PlayerBubbleMatchResult : int {
    Match = 0,  // a colour match
    Miss = 1,
    TriggerEffect = 2,  // set off an effect, or was itself a special bubble
};

}  // namespace KelvoGame::Bubble::Play
