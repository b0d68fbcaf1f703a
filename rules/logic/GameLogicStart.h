#pragma once
#include "engine/scene/Ref.h"
#include "rules/logic/BaseGameLogic.h"

namespace KelvoGame::Bubble {
class GamePlayScene;
}

namespace KelvoGame::Bubble::Play {

class AlphaPlane;
class GameMode;

// The intro of a level, run at the first start and after every restart while the turret and the turn
// handlers stay blocked: the board dims, scrolls in from its top with the collector row held back,
// the level's tutorial shows once, the turret loads, the extra shots bought in the start popup fly in,
// the long aim line is armed, the drop area gets its first gadgets, the booster bar slides out and, in
// the hit mode, the dragon comes.
class GameLogicStart : public BaseGameLogic {
public:
    static constexpr float kWelcomeScrollDelay = 1.0f;
    static constexpr float kCollectorBackDepth = -20.0f;
    static constexpr float kAfterCollectorsShow = 0.5f;
    static constexpr float kDimScale = 1.0f;

protected:
    engine::Ref<GamePlayScene> m_playScene;
    engine::Ref<GameMode> m_gameMode;
    engine::Ref<AlphaPlane> m_alphaPlane;
    bool m_toturialShowCompleted = false;

    void OnStart() override;
    engine::Routine LogicCoroutine() override;

private:
    void ShowFullScreenDim();
    engine::Routine ShowToturialCoroutine();
    // `count` extra shots fly from above the board into the turret.
    engine::Routine AwardCorountine(int count);
    static void CacheList();
};

}  // namespace KelvoGame::Bubble::Play
