#pragma once
#include "core/BaseGameService.h"

namespace KelvoGame {

// A long-lived service of the kernel scene. Before any set-up starts, every system service runs its
// pre-set-up, so the set-ups may rely on what the pre-set-ups prepared.
class SystemService : public BaseGameService {
public:
    // The pre-set-up step sequence; it ends its phase by calling OnFinishPreSetup. The base does
    // that in its first step.
    virtual engine::Routine PreSetupAsync();

    bool PreSetupIsComplete() const { return m_preSetupIsComplete; }

protected:
    // An override calls this one, or the service never counts as pre-set-up and holds the start-up.
    virtual void OnFinishPreSetup();

private:
    bool m_preSetupIsComplete = false;  // set once, never cleared
};

}  // namespace KelvoGame
