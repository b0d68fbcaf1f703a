#pragma once

namespace KelvoGame::Bubble {

class BubbleEntity;

// The generator bubble's step, through its controller.
namespace BubbleEntityGeneratorExtensions {
void GeneratorGoToNextState(BubbleEntity& bubble);
}  // namespace BubbleEntityGeneratorExtensions

}  // namespace KelvoGame::Bubble
