#pragma once
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class GamePlayScene;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

class LevelModifyManager;

// One board action run by the level-modify manager: when its condition holds it starts, acts, then
// reports success or failure and completion, in that order. The manager sets the two references before
// it runs the action.
class LevelModifyAction {
public:
    virtual ~LevelModifyAction() = default;

    engine::Event<> onEventComplete;
    engine::Event<> onEventFail;
    engine::Event<> onEventSuccess;

    engine::Ref<GamePlayScene> bubbleGame;
    engine::Ref<LevelModifyManager> levelModifyManager;

    virtual std::string_view ActionName() const = 0;
    virtual bool Condition() { return true; }
    virtual void OnStart() { m_isSuccess = true; }
    virtual void DoAction() {}
    virtual void OnComplete() { onEventComplete.Raise(); }
    virtual void OnFail() { onEventFail.Raise(); }
    virtual void OnSuccess() { onEventSuccess.Raise(); }
    virtual bool IsSuccess() const { return m_isSuccess; }
    virtual void SetIsSuccess(bool success) { m_isSuccess = success; }

private:
    bool m_isSuccess = false;
};

}  // namespace KelvoGame::Bubble::Play
