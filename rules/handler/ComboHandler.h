#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble::Play {

class ComboTracker;

// Counts the player's run of successful moves, plays the match sound and tells who listens what the
// move did. A special shot (a rainbow, a booster) neither adds to the run nor breaks it.
class ComboHandler : public GameHandler {
public:
    void Handle() override;
    // By the number of bubbles the move matched; none is the fail sound.
    static void PlayMatchSound(int matchCount);

private:
    void OnFirstEnable() override;

    engine::Ref<ComboTracker> m_comboTracker;
};

}  // namespace KelvoGame::Bubble::Play
