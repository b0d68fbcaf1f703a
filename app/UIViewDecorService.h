#pragma once
#include "core/BaseGameService.h"

namespace KelvoGame::Bubble {

// A content scene's service with nothing to prepare: it only reports itself set up.
class UIViewDecorService : public BaseGameService {
protected:
    void OnFinishSetup() override;
};

}  // namespace KelvoGame::Bubble
