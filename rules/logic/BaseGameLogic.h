#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/TaskManager.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// One of the level's framing sequences (start, win, lose). Its steps run as a task of the task host, so
// anyone can ask at any time whether it is still running; the logic manager starts one at a time.
class BaseGameLogic : public engine::Behaviour {
public:
    using Args = std::map<std::string, std::string>;

    engine::Event<BaseGameLogic*> m_onCutSceneFinishEvent;

    // Keeps the arguments for the steps to read and starts the task with this sequence's steps.
    virtual void StartLogic(const Args* args);
    // From StartLogic until the last step has ended.
    bool IsRunning() const { return m_taskState.Running(); }

protected:
    engine::Ref<GameLevel> m_gameLevel;
    std::optional<Args> m_args;  // of the last start; none when it was given none

    virtual void OnFirstEnable();
    virtual engine::Routine LogicCoroutine();
    // One frame after the start, just before the first step.
    virtual void OnStart() {}
    virtual void OnFinish(bool stopped);

private:
    void OnEnable() final;
    void OnDestroy() override;

    TaskManager::TaskState m_taskState;
    bool _enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Play
