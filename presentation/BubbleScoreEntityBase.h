#pragma once
#include "core/EntityBase.h"
#include "engine/scene/Ref.h"

namespace engine {
class TextMesh;
}  // namespace engine

namespace KelvoGame::Bubble {

// A pooled number that floats in the field: the points of a popped bubble, of a catch in a collector,
// of a gadget. Its score is the number its text shows. It stays upright under a turning board.
class BubbleScoreEntityBase : public EntityBase {
public:
    engine::Ref<engine::TextMesh> textMesh;

    // Writes the value as a decimal number.
    void SetScore(int score);
    // The number the text shows; 0 for a text that is no number.
    int Score() const;

    void OnSpawn() override;

protected:
    void LateUpdate() override;
};

}  // namespace KelvoGame::Bubble
