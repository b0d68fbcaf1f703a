#pragma once
#include "presentation/AwardBubbleVisualEffect.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The ten extra shots of the start: a big ten grows and shrinks over the dimmed board, then the orbs fly.
class Award10BubbleVisualEffect : public AwardBubbleVisualEffect {
public:
    engine::Ref<engine::SpriteRenderer> _spriteRender_10;

protected:
    engine::Routine Do() override;
};

}  // namespace KelvoGame::Bubble::Play
