#pragma once
#include "core/Singleton.h"

namespace KelvoGame::Bubble {

// Game-wide settings of a kernel service; nothing in the game reads them yet.
class GameSettings : public Singleton<GameSettings> {
public:
    static constexpr int DESIGN_HEIGHT = 960;  // pixels

    bool m_hasHealthSystem = true;
    int m_facebookLoginReward = 1000;  // coins
};

}  // namespace KelvoGame::Bubble
