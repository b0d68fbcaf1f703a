#pragma once
#include "core/List.h"
#include "rules/handler/GameHandler.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GridSpaceDef;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Sets off a light bubble: it strikes every bubble of its row, from itself leftwards to the row's start,
// then rightwards to its end, whatever the bubble's colour or cover. Only a ghost stands it; a light, a
// small bomb or an award in the row goes off itself a frame later.
class LightHandler : public GameHandler {
public:
    void Handle() override;
    // True when the strike takes the bubble with the others.
    bool LightBubble(BubbleEntity& bubble);

private:
    // False when the board holds no row of the light bubble: nothing is struck.
    bool Handle(BubbleEntity& lightBubble);
    void LightCell(const GridSpaceDef* cell, List<BubbleEntity*>& struck);
};

}  // namespace KelvoGame::Bubble::Play
