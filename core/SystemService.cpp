/*
 * The default pre-set-up completes in its first step, without waiting a frame.
 */
#include "core/SystemService.h"

namespace KelvoGame {

engine::Routine SystemService::PreSetupAsync() {
    OnFinishPreSetup();
    co_return;
}

void SystemService::OnFinishPreSetup() {
    m_preSetupIsComplete = true;
}

}  // namespace KelvoGame
