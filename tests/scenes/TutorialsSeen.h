#pragma once
#include "app/Player.h"
#include "ui/UIPopupNameType.h"

namespace KelvoGame::Bubble {

// Levels whose tests are about their rules open without the tutorials a first player would see.
inline void MarkEveryTutorialSeen() {
    Player* player = Player::Instance();
    if (!player) return;
    for (int name = static_cast<int>(UI::UIPopupNameType::Toturial1);
         name <= static_cast<int>(UI::UIPopupNameType::Toturial7); ++name)
        player->MarkToturialTypeShowed(static_cast<UI::UIPopupNameType>(name));
}

}  // namespace KelvoGame::Bubble
