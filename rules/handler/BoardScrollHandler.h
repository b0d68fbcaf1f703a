#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class LevelScroll;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Starts the board's catch-up scroll once the board has changed and the pops no longer hold it back.
// It does not wait for the effect bubble. The wheel turns in place and never scrolls.
class BoardScrollHandler : public GameHandler {
public:
    void Handle() override;

private:
    void OnFirstEnable() override;

    engine::Ref<LevelScroll> m_levelScroll;
};

}  // namespace KelvoGame::Bubble::Play
