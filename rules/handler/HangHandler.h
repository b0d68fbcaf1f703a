#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleFinder;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Drops what no longer hangs from the roof or a holder, once the board has changed. It waits while an
// effect bubble is going off and while the pops hold it back, so bubbles fall only after the pops
// that cut them loose have shown.
class HangHandler : public GameHandler {
public:
    void Handle() override;

private:
    void OnFirstEnable() override;

    engine::Ref<BubbleFinder> m_bubbleFinder;
};

}  // namespace KelvoGame::Bubble::Play
