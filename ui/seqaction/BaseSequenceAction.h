#pragma once
#include <functional>

#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::SeqAction {

class SequenceActionManager;

// One step of a sequence of actions: it starts, updates once a frame until its work is done or a tap
// asks it to skip, waits out its minimum time unless skipped, and completes, showing its end state.
// Run once: the runner refuses an action it has already taken.
class BaseSequenceAction {
public:
    virtual ~BaseSequenceAction() = default;

    std::function<void()> m_eventOnStart;
    std::function<void()> m_eventOnComplete;
    bool m_isComplete = false;
    bool m_isInit = false;
    bool m_isSkipable = true;
    // 0: none; otherwise both the longest and the shortest run, in seconds.
    float m_timeOutDuration = 0.0f;
    float m_elapsedTime = 0.0f;
    engine::Ref<SequenceActionManager> m_actionManager;

    bool IsSkipRequest() const { return _isSkipRequest; }
    // Taken only when the action may be skipped.
    void SetSkipRequest(bool skip) {
        if (m_isSkipable) _isSkipRequest = skip;
    }

    virtual void Init(SequenceActionManager* manager);
    virtual void OnStart();
    virtual void OnUpdate(float dt) = 0;
    virtual void OnComplete();

    // The run of the action, on game time.
    engine::Routine RunWraper();

private:
    bool _isSkipRequest = false;
};

}  // namespace KelvoGame::SeqAction
