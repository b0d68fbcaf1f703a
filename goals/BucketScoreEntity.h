#pragma once
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "presentation/BubbleScoreEntityBase.h"

namespace engine {
class Animation;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The points of a collector's catches, over the zone that caught them: it rises once, pulses at every
// further catch, and fades out when its zone has caught nothing for a while.
class BucketScoreEntity : public BubbleScoreEntityBase {
public:
    engine::Event<> m_onScoreDespawnEvent;  // just before it goes back to its pool; cleared at every spawn
    float fadeOutDuration = 0.3f;
    float fadeOutTargetAlpha = 0.0f;
    float yDelta = 0.5f;  // the local height the text rises to
    float moveInDuration = 0.2f;
    engine::Ref<engine::Animation> scaleAnimation;  // the pulse of a catch
    float despawnDelay = 2.0f;                      // seconds without a catch before it fades

    // A catch: the first rises, each further one pulses; both start the count-down again.
    void PlayAnim();
    void SetCountDown(float countdown);
    void ResetCountDown() { SetCountDown(despawnDelay); }
    void FadeOut();
    bool IsInFadeOut() const { return static_cast<bool>(m_tweenFadeOut); }
    bool m_isInCountDown() const { return _isInCountDown; }

    void OnSpawn() override;
    void OnDespawn() override;

private:
    engine::Routine CountDown();
    void PlayScale();
    void OnFadeOutComplete();

    engine::Tween m_tweenIn;
    engine::Tween m_tweenFadeOut;
    float m_curCountDown = 0.0f;
    bool _isInCountDown = false;
};

}  // namespace KelvoGame::Bubble::Play
