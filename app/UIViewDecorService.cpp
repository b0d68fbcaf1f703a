/*
 * Adds no step of its own to the base class's setup.
 */
#include "app/UIViewDecorService.h"

namespace KelvoGame::Bubble {

void UIViewDecorService::OnFinishSetup() {
    BaseGameService::OnFinishSetup();
}

}  // namespace KelvoGame::Bubble
