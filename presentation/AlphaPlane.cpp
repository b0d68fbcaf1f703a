/*
 * Fades a dark sprite in and out through tweens on its renderer. Init places the plane and hides
 * it, and then either PlayAnim runs the whole cycle or PlayShowAnim and PlayHideAnim run its two
 * halves. Both ways end in OnAnimComplete, which reports the end of the dim and despawns the
 * plane.
 */
#include "presentation/AlphaPlane.h"

#include "core/GameEvent.h"
#include "core/PoolExtensions.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"

namespace KelvoGame::Bubble::Play {

void AlphaPlane::Init(const engine::Camera* camera) {
    const engine::Vector3 at = camera ? camera->transform()->position() : engine::Vector3::zero();
    m_cachedTr()->SetPosition({at.x, at.y, _z});
    if (engine::SpriteRenderer* renderer = m_spriteRender.get()) renderer->SetEnabled(false);
}

void AlphaPlane::Show() {
    engine::SpriteRenderer* renderer = m_spriteRender.get();
    if (!renderer) return;
    renderer->SetEnabled(true);
    // Stops a fade still running on this renderer, which would otherwise go on changing the alpha
    // reset below.
    engine::DOKill(renderer);
    engine::Color color = renderer->color();
    color.a = 0.0f;
    renderer->SetColor(color);
}

void AlphaPlane::PlayAnim(float scale) {
    Show();
    engine::SpriteRenderer* renderer = m_spriteRender.get();
    // With nothing to fade, the end is reported at once, so the background is still told and the
    // plane still returns to its pool.
    if (!renderer) {
        OnAnimComplete();
        return;
    }
    // With the default fields and a scale of 2, this is 2 s up to 128 / 255, about half opaque, 2
    // s of rest and 2 s down. Naming the renderer as the target lets DOKill in Show find the
    // sequence.
    engine::Tweens::NewSequence()
        .Append(engine::DOFade(renderer, _maxAlpha / 255.0f, _fadeInDuration * scale))
        .AppendInterval(_stayDuration * scale)
        .Append(engine::DOFade(renderer, 0.0f, _fadeOutDuration * scale))
        .SetTarget(renderer)
        .OnComplete([self = engine::Ref<AlphaPlane>(this)] {
            if (self) self->OnAnimComplete();
        });
}

void AlphaPlane::PlayShowAnim(float scale) {
    Show();
    if (engine::SpriteRenderer* renderer = m_spriteRender.get())
        engine::DOFade(renderer, _maxAlpha / 255.0f, _fadeInDuration * scale);
}

void AlphaPlane::PlayHideAnim(float scale) {
    engine::SpriteRenderer* renderer = m_spriteRender.get();
    if (!renderer) {
        OnAnimComplete();
        return;
    }
    engine::DOFade(renderer, 0.0f, _fadeOutDuration * scale)
        .OnComplete([self = engine::Ref<AlphaPlane>(this)] {
            if (self) self->OnAnimComplete();
        });
}

void AlphaPlane::OnAnimComplete() {
    GameEvent::GameBackgroundDim(false);
    PoolExtensions::Despawn(this);
}

}  // namespace KelvoGame::Bubble::Play
