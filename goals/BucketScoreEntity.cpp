/*
 * Runs a pooled score label from its first catch to its return to the pool. PlayAnim raises or
 * pulses the text and sets the count-down; when that runs out, FadeOut starts, and its end raises
 * the despawn event and despawns the label. The two tween handles double as state: one tells
 * whether the rise is running or done, the other whether a fade has begun.
 */
#include "goals/BucketScoreEntity.h"

#include "core/PoolExtensions.h"
#include "engine/render/Animation.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace KelvoGame::Bubble::Play {

void BucketScoreEntity::OnSpawn() {
    BubbleScoreEntityBase::OnSpawn();
    m_tweenIn = {};
    m_tweenFadeOut = {};
    _isInCountDown = false;
    m_onScoreDespawnEvent.Clear();
}

void BucketScoreEntity::OnDespawn() {
    // Killed before the label is pooled, so that no completion callback fires on a later spawn.
    m_tweenIn.Kill();
    m_tweenFadeOut.Kill();
    m_tweenIn = {};
    m_tweenFadeOut = {};
    // A CountDown stopped midway by StopAllRoutines cannot clear this flag itself.
    _isInCountDown = false;
    StopAllRoutines();
    BubbleScoreEntityBase::OnDespawn();
}

void BucketScoreEntity::PlayScale() {
    if (engine::Animation* pulse = scaleAnimation.get()) {
        // Lets a pulse that is still playing start over at the next catch.
        pulse->Rewind();
        pulse->Play();
    }
}

void BucketScoreEntity::PlayAnim() {
    if (m_tweenIn.IsPlaying()) return;  // still rising: the count-down goes on as it is
    engine::TextMesh* text = textMesh.get();
    if (m_tweenIn.IsComplete()) {
        // A fade that had begun is undone: the label is wanted again.
        if (m_tweenFadeOut) {
            m_tweenFadeOut.Kill();
            m_tweenFadeOut = {};
            if (text) {
                engine::Color color = text->color();
                color.a = 1.0f;
                text->SetColor(color);
            }
        }
        PlayScale();
    } else if (text) {
        // Auto-kill is off so the finished tween stays and IsComplete can answer at the next
        // catch; otherwise the text would rise again instead of pulsing.
        m_tweenIn = engine::DOLocalMoveY(text->transform(), yDelta, moveInDuration)
                        .SetAutoKill(false)
                        .OnComplete([this] { PlayScale(); });
    }
    SetCountDown(despawnDelay);
}

void BucketScoreEntity::SetCountDown(float countdown) {
    m_curCountDown = countdown;
    if (m_tweenFadeOut) {
        m_tweenFadeOut.Kill();  // the text keeps the alpha it had
        m_tweenFadeOut = {};
    }
    // A running routine picks up the new time by itself; a second one would take off each frame's
    // time twice.
    if (!_isInCountDown) StartRoutine(CountDown());
}

engine::Routine BucketScoreEntity::CountDown() {
    _isInCountDown = true;
    while (m_curCountDown > 0.0f) {
        co_yield engine::Wait::NextFrame;
        m_curCountDown -= engine::Time::deltaTime();
    }
    // Cleared before the fade, so that a catch during the fade can start a new count-down.
    _isInCountDown = false;
    FadeOut();
}

void BucketScoreEntity::FadeOut() {
    engine::TextMesh* text = textMesh.get();
    if (!text) {
        OnFadeOutComplete();
        return;
    }
    m_tweenFadeOut =
        engine::DOFade(text, fadeOutTargetAlpha, fadeOutDuration).OnComplete([this] { OnFadeOutComplete(); });
}

void BucketScoreEntity::OnFadeOutComplete() {
    m_onScoreDespawnEvent.Raise();
    PoolExtensions::Despawn(this);
}

}  // namespace KelvoGame::Bubble::Play
