/*
 * Spawns a stack of sweeping strips over neighbouring hex rows and sends two sound entities out
 * sideways from one of them. TriggerEffect only starts the Sweep routine, which does all the
 * spawning in one go, reports completion and later despawns the effect. The strips are spawned as
 * entities of their own, and a strip or sound that can't be created is skipped.
 */
#include "presentation/AssimilateVisualEffect.h"

#include "app/audio/SfxSoundEntity.h"
#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "core/CachedComponent.h"
#include "core/GameUtil.h"
#include "core/PoolExtensions.h"
#include "engine/tween/TransformTweens.h"
#include "presentation/EffectPlacement.h"
#include "presentation/SkillEffectEntity.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kSwooshX = 5.0f;     // local units out to each side
constexpr float kSwooshTime = 0.5f;  // seconds
constexpr int kSwooshStrip = 1;      // the strip the swoosh starts from

}  // namespace

void AssimilateVisualEffect::TriggerEffect() {
    StartRoutine(Sweep());
}

engine::Routine AssimilateVisualEffect::Sweep() {
    EffectPlacement::Dim(1.0f, false);
    const GameEnv* env = CachedComponent<GameEnv>::Instance();
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    engine::Transform* bubbles = env ? env->bubblesObjectTr() : nullptr;
    for (int i = 0; i < kStrips; ++i) {
        auto* strip = dynamic_cast<AssimilateSkillEffectEntity*>(
            EffectPlacement::Entity(TemplateName::AssimilateSkillEffect, engine::Vector3::zero()));
        if (!strip) continue;
        // Row i below the top strip: with m_fromTopRow at 10 the strips lie on rows 10, 9 and 8.
        // Only y is taken from the hex position, since x stays 0 for a strip that spans the board.
        const float y =
            level
                ? level->CubicToBubblesObjectPosition(GameUtil::OffsetPointToHexPoint(0, m_fromTopRow - i)).y
                : 0.0f;
        // The parent comes first, because the position set next is local to it.
        strip->transform()->SetParent(bubbles, false);
        strip->transform()->SetLocalPosition({0.0f, y, EffectPlacement::kPieceZ});
        strip->PlayAnimation();
        // Just the middle strip, index 1, makes the swoosh: one sound entity slides to local x -5
        // and the other to 5.
        if (i != kSwooshStrip) continue;
        for (float side : {-kSwooshX, kSwooshX}) {
            auto* sound = dynamic_cast<Audio::SfxSoundEntity*>(
                EffectPlacement::Entity(TemplateName::SfxSound, strip->transform()->position()));
            if (!sound) continue;
            engine::DOLocalMoveX(sound->transform(), side, kSwooshTime);
            sound->Play(Audio::SfxSoundType::Sfx_Skill_Assimilate);
        }
    }
    // Completion is reported as soon as the strips have started; the effect object itself stays
    // for kDespawnDelay more.
    OnComplete();
    co_yield engine::Wait::Seconds(kDespawnDelay);
    PoolExtensions::Despawn(this);
}

}  // namespace KelvoGame::Bubble::Play
