#pragma once
#include <vector>

#include "core/List.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
class GameState;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

class BubbleShooterManager;
class LogicManager;

// The punishment volley: popped punishment bubbles cost the player shots, which fly from under the
// board straight up into it, two at a time from two random points under the cells of a full row,
// while the turret stays locked. A request during a volley adds its shots to it.
class BubblePunishment : public engine::Behaviour {
public:
    static constexpr float kFirstDelay = 0.5f;  // seconds
    static constexpr int kBurstShots = 2;
    static constexpr float kShotDelay = 0.1f;
    static constexpr float kBurstDelay = 0.5f;
    static constexpr float kShotSpeed = 10.0f;  // units per second
    static constexpr float kSpawnDepth = 3.0f;
    static constexpr int kSpawnPointCount = 11;

    int m_curPunishmentCount = 0;  // shots still to fire

    void OnBubblePunishment(int count);

    const std::vector<engine::Vector2>& m_spawnPointList() const { return _spawnPointList; }

private:
    void OnEnable() override;
    void OnDestroy() override;
    engine::Routine Volley();
    void BuildSpawnPoints();
    // Takes the next shot from the ammunition; none while there is nothing to take this frame.
    BubbleEntity* TakeShot();
    void EndVolley();

    std::vector<engine::Vector2> _spawnPointList;  // world units, made on the first volley
    List<engine::Vector2>* m_workList = nullptr;   // the volley's shuffled points, from the list pool
    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<BubbleShooterManager> m_shooterManager;
    engine::Ref<GameState> m_gameState;
    engine::Ref<LogicManager> m_logicManager;
    bool _enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Play
