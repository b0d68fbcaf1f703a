#pragma once
#include "board/BubbleType.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameContext;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// How one effect sets off another. A light, a small bomb or an award reached by a blast or a light is
// not taken with the others: it is chosen for removal and queued, and goes off itself a frame later, so
// a chain of effects plays out one link per frame in the order it was reached.
namespace EffectChain {
bool IsChainType(BubbleType::Type type);
// Chosen for removal, so that nothing takes it again, and queued to go off.
void SetOff(GameContext& context, BubbleEntity& bubble);
}  // namespace EffectChain

}  // namespace KelvoGame::Bubble::Play
