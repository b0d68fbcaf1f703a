#pragma once
#include "core/EventDispatcher.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame {

// A component with set-up work, possibly spread over several frames, that must be done before the
// rest of the game may use it. Whoever starts it (the service manager for the kernel, a scene loader
// for a content scene) hands it the shared bus with Init, runs SetupAsync and waits for
// SetupIsComplete.
//
// The bus type is written KelvoGame::EventDispatcher inside service classes: the plain name is the
// accessor below.
class BaseGameService : public engine::Behaviour {
public:
    // The start group: lower values start earlier.
    virtual int InitPriority() const { return 0; }
    virtual void Init(KelvoGame::EventDispatcher& e);
    // The set-up step sequence; it ends its phase by calling OnFinishSetup. The base does that in
    // its first step.
    virtual engine::Routine SetupAsync();

    bool SetupIsComplete() const { return m_setupIsComplete; }
    // The bus given to Init; null before.
    KelvoGame::EventDispatcher* EventDispatcher() const { return m_eventDispatcher; }

    template <typename TEvent>
    KelvoGame::EventDispatcher::EventCallback<TEvent>& OnEvent() {
        return Bus().template OnEvent<TEvent>();
    }
    // `immediately` is passed on as the bus's `deferred`.
    template <typename TEvent>
    void Publish(const TEvent& eventMessage, bool post = false, bool immediately = false) {
        Bus().Publish(eventMessage, post, immediately);
    }

protected:
    // An override calls this one, or the service never counts as set up and holds the start-up.
    virtual void OnFinishSetup();

private:
    // Using the bus before Init is a programming error.
    KelvoGame::EventDispatcher& Bus() const;

    KelvoGame::EventDispatcher* m_eventDispatcher = nullptr;
    bool m_setupIsComplete = false;  // set once, never cleared
};

}  // namespace KelvoGame
