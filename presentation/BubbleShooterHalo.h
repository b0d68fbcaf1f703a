#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble {
class BubbleGraphic;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// A halo in the colour of the turret's regular bubble, turning slowly while it shows.
class BubbleShooterHalo : public engine::Component {
public:
    engine::Ref<engine::Animation> fxAnimation;  // plays "FXHaloRotation"
    engine::Ref<engine::SpriteRenderer> regularSpriteRender;
    float rotationSpeed = 0.2f;
    float fadeInDuration = 0.3f;  // seconds
    float fadeOutDuration = 0.3f;

    void Init();
    // Fades in for a regular bubble; for none or any other kind it fades away.
    void UpdateHalo(const BubbleGraphic* graphic);
    void Hide();
};

}  // namespace KelvoGame::Bubble::Play
