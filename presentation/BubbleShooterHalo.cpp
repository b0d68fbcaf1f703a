/*
 * Drives the halo through its sprite renderer's colour and one looping clip. Init comes first, as
 * it sets the clip's speed and hides the renderer; each later UpdateHalo either tints and shows
 * the halo or passes on to Hide. The renderer stays enabled through a fade out and goes off only
 * at its end.
 */
#include "presentation/BubbleShooterHalo.h"

#include "board/BubbleGraphic.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr const char* kRotationClip = "FXHaloRotation";

}  // namespace

void BubbleShooterHalo::Init() {
    if (engine::Animation* animation = fxAnimation.get()) {
        // The speed belongs to the clip's state, so setting it once holds for each later Play.
        if (engine::AnimationState* state = animation->GetState(kRotationClip)) state->speed = rotationSpeed;
    }
    if (engine::SpriteRenderer* renderer = regularSpriteRender.get()) renderer->SetEnabled(false);
}

void BubbleShooterHalo::UpdateHalo(const BubbleGraphic* graphic) {
    engine::SpriteRenderer* renderer = regularSpriteRender.get();
    if (!renderer) return;
    if (!graphic || graphic->m_bubbleType() != BubbleType::RegularBubble) {
        Hide();
        return;
    }
    // A fade out still running has to go before the renderer is enabled, or its completion would
    // switch the halo off again.
    engine::DOKill(renderer, true);
    const PlaySceneSettings* settings = CachedComponent<PlaySceneSettings>::Instance();
    // White stands in when there are no settings to look the colour up in.
    const engine::Color real =
        settings ? settings->getBubbleColorRealColor(graphic->m_bubbleColor()) : engine::Color::white();
    const float alpha = renderer->color().a;
    renderer->SetEnabled(true);
    renderer->SetColor({real.r, real.g, real.b, 0.0f});
    engine::DOColor(renderer, {real.r, real.g, real.b, alpha}, fadeInDuration);
    if (engine::Animation* animation = fxAnimation.get()) animation->Play(kRotationClip);
}

void BubbleShooterHalo::Hide() {
    engine::SpriteRenderer* renderer = regularSpriteRender.get();
    if (!renderer) return;
    // Starts from the colour now shown and changes alpha only, so the halo keeps its tint while it
    // fades.
    engine::Color clear = renderer->color();
    clear.a = 0.0f;
    // The clip stops in the completion and not here, so the halo goes on turning until it has
    // faded. The callback holds references and tests them, since either object may be gone by
    // then.
    engine::DOColor(renderer, clear, fadeOutDuration)
        .OnComplete([renderer = engine::Ref<engine::SpriteRenderer>(renderer), animation = fxAnimation] {
            if (renderer) renderer->SetEnabled(false);
            if (animation) animation->Stop();
        });
}

}  // namespace KelvoGame::Bubble::Play
