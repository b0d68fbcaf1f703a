#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::SeqAction {

class BaseSequenceAction;

// Runs its actions one after another, each to its end, and tells when the last is over.
class SequenceActionManager : public engine::Behaviour {
public:
    std::function<void()> m_eventOnComplete;  // once, after the last action of a run

    int RunningActionIndex() const { return m_runningActionIndex; }
    // The action running now, or null.
    BaseSequenceAction* RunningAction() const;

    // Refused, with the error "error", for an action already added or already taken by a runner.
    void AddAction(std::shared_ptr<BaseSequenceAction> action);
    // Ignored while a run is under way.
    void RunActions();
    void Reset();

private:
    void Awake() override { Reset(); }

    engine::Routine Run();

    std::vector<std::shared_ptr<BaseSequenceAction>> _actionList;
    int m_runningActionIndex = -1;
};

}  // namespace KelvoGame::SeqAction
