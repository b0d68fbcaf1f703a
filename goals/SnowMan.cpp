/*
 * Runs the snowman's looks and its contacts. InitGadget sets the skin and starts the smile routine
 * with the animator off; GadgetEnter then puts it in place, turns the animator on and starts the
 * glow. Level changes go through UpdateSkin, and collisions are passed on to the inherited
 * TryPushObject.
 */
#include "goals/SnowMan.h"

#include "core/CachedComponent.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "goals/GadgetManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kSmileWaitMin = 3;  // whole seconds, the maximum excluded
constexpr int kSmileWaitMax = 5;
constexpr float kGlowFadeSeconds = 1.0f;

}  // namespace

void SnowMan::Awake() {
    _animator = GetComponent<engine::Animator>();
    m_animation_collision = engine::Animator::StringToHash("Collision");
    m_animation_smile = engine::Animator::StringToHash("Smile");
}

void SnowMan::InitGadget() {
    GadgetEntity::InitGadget();
    engine::Animator* animator = _animator.get();
    if (animator) animator->SetEnabled(false);
    UpdateSkin();
    ScheduleNextSmile();
    if (animator) animator->SetTrigger(m_animation_smile);
}

void SnowMan::GadgetEnter(engine::Vector2, engine::Vector3 spawnLocalPoint) {
    m_spawnLocalPosition = spawnLocalPoint;
    transform()->SetLocalPosition(spawnLocalPoint);
    if (engine::Animator* animator = _animator.get()) animator->SetEnabled(true);
    ShowHighLight();
}

void SnowMan::GadgetExit(engine::Vector2, float) {
    // Both arguments are ignored: it does not move out but goes straight to the pool.
    PutIntoPoolOf(CachedComponent<GadgetManager>::Instance());
}

void SnowMan::LevelUp() {
    if (m_level >= kMaxLevel) return;
    ++m_level;
    UpdateSkin();
}

void SnowMan::UpdateSkin() {
    // Level 1 shows neither, level 2 the tie, level 3 the hat alone, with the glow sprite that
    // matches it.
    if (engine::SpriteRenderer* hat = m_spriteRenderer_Hat.get()) hat->SetEnabled(m_level > 2);
    if (engine::SpriteRenderer* tie = m_spriteRenderer_Tie.get()) tie->SetEnabled(m_level == 2);
    if (engine::SpriteRenderer* glow = m_spriteRenderer_highlight.get())
        glow->SetSprite(m_level < kMaxLevel ? m_spriteHighlight_Normal : m_spriteHighlight_WithHat);
}

void SnowMan::ScheduleNextSmile() {
    // One wait at a time, also when it is set up again without having been put away.
    StopRoutine(m_smile);
    m_smile = StartRoutine(SmileLater());
}

engine::Routine SnowMan::SmileLater() {
    while (true) {
        // Waits 3 or 4 seconds, drawn anew each round. The loop has no end of its own and runs
        // until the routine is stopped.
        co_yield engine::Wait::Seconds(
            static_cast<float>(engine::Random::Range(kSmileWaitMin, kSmileWaitMax)));
        if (engine::Animator* animator = _animator.get()) animator->SetTrigger(m_animation_smile);
    }
}

void SnowMan::ShowHighLight() {
    engine::SpriteRenderer* glow = m_spriteRenderer_highlight.get();
    if (!glow) return;
    // Ends a glow left from an earlier entry, which would otherwise fight the new one over the
    // same colour. Tweens are found by their target, which is why the sequence below sets one.
    engine::DOKill(glow);
    glow->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    // Fades up in 1 s and down in 1 s, repeated without end.
    m_glow = engine::Tweens::NewSequence()
                 .Append(engine::DOFade(glow, 1.0f, kGlowFadeSeconds))
                 .Append(engine::DOFade(glow, 0.0f, kGlowFadeSeconds))
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetTarget(glow);
}

void SnowMan::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(m_animation_collision);
    m_onCollision.Raise(this);
    TryPushObject(collision);
}

// Just the push is repeated while contact lasts; the animation and the event belong to its start.
void SnowMan::OnCollisionStay2D(const engine::Collision2D& collision) {
    TryPushObject(collision);
}

}  // namespace KelvoGame::Bubble::Play
