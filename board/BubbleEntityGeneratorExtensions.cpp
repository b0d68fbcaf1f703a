/*
 * Passes the generator's step as a member pointer to CallController, which reaches the bubble's
 * controller.
 */
#include "board/BubbleEntityGeneratorExtensions.h"

#include "board/BubbleControllerCall.h"

namespace KelvoGame::Bubble {

void BubbleEntityGeneratorExtensions::GeneratorGoToNextState(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::GeneratorGoToNextState);
}

}  // namespace KelvoGame::Bubble
