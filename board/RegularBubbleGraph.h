#pragma once
#include "board/BubbleGraphic.h"

namespace KelvoGame::Bubble {

// The graphic of the kinds whose looks are sprites: its two renderers and its particle are cleared when
// it is reset, so a recycled graphic never shows the last bubble's look.
class RegularBubbleGraph : public BubbleGraphic {
protected:
    void ResetComponent() override;

    virtual void OnResetSpriteRenderer_1();
    virtual void OnResetSpriteRenderer_2();
    virtual void OnResetParticleEntity();
};

}  // namespace KelvoGame::Bubble
