/*
 * Puts an intro in front of the inherited orb flight. Do dims the board, waits, places the effect
 * below the top of the play area, starts the sign's scale animation and then hands over to Fly,
 * which flies the orbs and despawns the effect.
 */
#include "presentation/Award10BubbleVisualEffect.h"

#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "presentation/EffectPlacement.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kSignDelay = 0.2f;  // seconds from the trigger to the sign
constexpr float kBelowTop = 2.0f;   // units under the play area's top
constexpr float kSignZ = -3.2f;
constexpr float kSignGrow = 1.0f;  // seconds
constexpr float kSignStay = 0.5f;
constexpr float kSignShrink = 0.5f;
constexpr float kSignScale = 1.4f;
constexpr float kFlightDelay = 1.0f;  // seconds from the sign to the orbs

}  // namespace

engine::Routine Award10BubbleVisualEffect::Do() {
    EffectPlacement::Dim(1.0f);
    engine::SpriteRenderer* sign = _spriteRender_10.get();
    // Keeps the sign from showing at its old place and size during the first delay.
    if (sign) sign->gameObject()->SetActive(false);
    co_yield engine::Wait::Seconds(kSignDelay);
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    // With the play area's top at 6 the sign stands at y 4.
    const float y = (level ? level->m_playArea().yMax() : 0.0f) - kBelowTop;
    // Replaces the spawn point, so the orbs start from the sign. Fly reads it later and needs it
    // set by then.
    m_spawnPosition = {0.0f, y};
    m_cachedTr()->SetPosition({0.0f, y, kSignZ});
    if (sign) {
        sign->gameObject()->SetActive(true);
        engine::Transform* tr = sign->transform();
        tr->SetLocalScale({0.5f, 0.5f, 0.0f});
        engine::Tweens::NewSequence()
            .Append(engine::DOScale(tr, kSignScale, kSignGrow))
            .AppendInterval(kSignStay)
            .Append(engine::DOScale(tr, 0.0f, kSignShrink).SetEase(engine::Ease::InSine));
    }
    // The sign takes 1 + 0.5 + 0.5 = 2 s in all, so the orbs leave after 1 s, just as it reaches
    // full size.
    co_yield engine::Wait::Seconds(kFlightDelay);
    co_yield Fly();
}

}  // namespace KelvoGame::Bubble::Play
