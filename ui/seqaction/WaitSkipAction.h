#pragma once
#include "ui/seqaction/BaseSequenceAction.h"

namespace KelvoGame::SeqAction {

// Waits for a tap: only a skip request ends it.
class WaitSkipAction : public BaseSequenceAction {
public:
    void OnUpdate(float) override {}
};

}  // namespace KelvoGame::SeqAction
