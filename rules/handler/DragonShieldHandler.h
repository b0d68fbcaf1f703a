#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble::Play {

// Pops a dragon shield that a shot of its colour broke. The hit only marks it and queues it as an
// effect; unclaimed, it would stay on the board for ever as a broken shield that nothing takes away,
// and the hit goal would never count it.
class DragonShieldHandler : public GameHandler {
public:
    void Handle() override;
};

}  // namespace KelvoGame::Bubble::Play
