/*
 * Clears the playing state and the listeners at each spawn, and raises the completion event.
 */
#include "presentation/BubbleVisualEffect.h"

namespace KelvoGame::Bubble::Play {

void BubbleVisualEffect::OnSpawn() {
    EntityBase::OnSpawn();
    _curState = State::None;
    OnCompleteEvent.Clear();
}

void BubbleVisualEffect::OnComplete() {
    OnCompleteEvent.Raise();
}

}  // namespace KelvoGame::Bubble::Play
