#pragma once
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// A match that took punishment bubbles calls a volley of punishment shots onto the board, three for
// each of them; a shield on the shot absorbs the punishment and is used up.
class PunishmentHandler : public GameHandler {
public:
    static constexpr int PUNISHMENT_RATIO = 3;

    void Handle() override;
    void Handle(BubbleEntity& playerBubble);
};

}  // namespace KelvoGame::Bubble::Play
