#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble::Play {

// Sets off an award bubble; its animation turns it into extra shots.
class AwardHandler : public GameHandler {
public:
    void Handle() override;
};

}  // namespace KelvoGame::Bubble::Play
