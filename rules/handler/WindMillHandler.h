#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleController;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Every shown windmill turns its ring one step after each regular shot, matched or not; a rainbow or a
// booster shot leaves them still.
class WindMillHandler : public GameHandler {
public:
    void Handle() override;

private:
    void OnFirstEnable() override;

    engine::Ref<BubbleController> m_windMillController;
};

}  // namespace KelvoGame::Bubble::Play
