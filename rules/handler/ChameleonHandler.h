#pragma once
#include "rules/handler/PerMoveHandler.h"

namespace KelvoGame::Bubble::Play {

// After a missed move every shown chameleon takes a colour drawn from the turret's bag; it may keep the
// one it has.
class ChameleonHandler : public PerMoveHandler {
public:
    void Handle() override;
};

}  // namespace KelvoGame::Bubble::Play
