#pragma once
#include "engine/scene/MessageTable.h"
#include "presentation/BubbleScoreEntityBase.h"

namespace KelvoGame::Bubble::Play {

// The points over a popped bubble or a caught one. Its template's appear animation ends by calling
// OnAnimOver, which floats the number up, fades and shrinks it and gives it back to its pool.
class BubbleScoreEntity : public BubbleScoreEntityBase {
public:
    float yDelta = 0.5f;  // units the text rises while it fades
    float duration = 0.5f;
    float delay = 0.0f;
    float targetAlpha = 0.0f;

    void OnAnimOver();
    void OnDespawn() override;

    const engine::MessageTable* messageTable() const override;
};

}  // namespace KelvoGame::Bubble::Play
