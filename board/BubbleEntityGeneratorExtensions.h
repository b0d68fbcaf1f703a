#pragma once

namespace KelvoGame::Bubble {

class BubbleEntity;

// The generator bubble's step, through its controller.
class BubbleEntityGeneratorExtensions {
public:
    BubbleEntityGeneratorExtensions() = delete;

    static void GeneratorGoToNextState(BubbleEntity& bubble);
};

}  // namespace KelvoGame::Bubble
