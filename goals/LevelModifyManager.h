#pragma once
#include <deque>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class GamePlayScene;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

class LevelModifyAction;

// Runs one-off board actions in the order they are queued, and two debounced follow-ups: a hang search
// and a board scroll. A follow-up asked for several times runs once at the earliest time asked and
// once more at the latest. Whoever queues actions also calls UpdateHang and UpdateLevelScroll once a
// frame.
class LevelModifyManager : public engine::Behaviour {
public:
    // A follow-up's timer: seconds run, and left to its earliest and to its latest run.
    struct Request {
        float elapsedTimeSum = -1.0f;  // -1: not armed
        float time = 0.0f;
        float nextTime = 0.0f;

        bool IsArmed() const { return elapsedTimeSum >= 0.0f; }
        void Arm(float delay);
        // One frame of `deltaTime`; true when the follow-up is due now.
        bool Step(float deltaTime);
    };

    void PerformAction(std::shared_ptr<LevelModifyAction> action);
    int ActionCount() const { return static_cast<int>(actionList.size()); }
    int m_actionNest() const { return actionNest; }

    void RequestUpdateHangBubble(float delay);
    // Ignored while the level cannot scroll.
    void RequestUpdateLevelScroll(float delay);
    // Each answers whether its request is still armed.
    bool UpdateHang();
    bool UpdateLevelScroll();

    const Request& m_hangRequest() const { return updateHangRequest; }
    const Request& m_scrollRequest() const { return updateLevelScrollRequest; }

private:
    void OnEnable() override;
    void RunAction();

    std::deque<std::shared_ptr<LevelModifyAction>> actionList;
    engine::Ref<GamePlayScene> bubbleGame;
    int actionNest = 0;
    Request updateHangRequest;
    Request updateLevelScrollRequest;
};

}  // namespace KelvoGame::Bubble::Play
