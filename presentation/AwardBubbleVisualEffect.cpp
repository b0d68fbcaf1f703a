/*
 * Spawns a number of orbs around a point and flies them along a shared curve to a destination.
 * TriggerEffect starts Do, which a subclass can override to add steps before Fly. Fly keeps the
 * orbs in _awardEntityList and waits until it is empty; OnAwardReachPos takes each orb out as it
 * lands. That list is the only link between the landings and the end of the effect.
 */
#include "presentation/AwardBubbleVisualEffect.h"

#include <algorithm>

#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/XorShift.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/PathType.h"
#include "engine/tween/TransformTweens.h"
#include "presentation/AwardEffectEntity.h"
#include "presentation/EffectPlacement.h"
#include "rules/BubbleShooterManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr int kPathResolution = 10;
constexpr float kDimScale = 1.0f;

}  // namespace

void AwardBubbleVisualEffect::OnSpawn() {
    BubbleVisualEffect::OnSpawn();
    m_enableDim = true;
    // Listeners of the previous use are dropped here, so a caller has to subscribe after the
    // spawn.
    m_onAwardReachEvent.Clear();
    _awardEntityList.clear();
}

void AwardBubbleVisualEffect::TriggerEffect() {
    StartRoutine(Do());
}

engine::Routine AwardBubbleVisualEffect::Do() {
    return Fly();
}

engine::Vector3 AwardBubbleVisualEffect::MiddlePoint() const {
    const engine::Vector2 spawn = m_spawnPosition;
    const engine::Vector2 dest = m_destinationPosition;
    // A third of the height above the destination: a spawn at (0.5, 6) and a destination at (0, 0)
    // give y 2, and x is pushed out from 0.5 to 1.5.
    const float y = dest.y + (spawn.y - dest.y) / 3.0f;
    const float sign = spawn.x < 0.0f ? -1.0f : 1.0f;
    const float x = spawn.x - dest.x < kMinSideOffset ? kMinSideOffset * sign : spawn.x;
    return {x, y, EffectPlacement::kPieceZ};
}

engine::Routine AwardBubbleVisualEffect::Fly() {
    if (m_enableDim) EffectPlacement::Dim(kDimScale);
    engine::XorShift& random = engine::XorShift::Shared();
    for (int i = 0; i < m_awardCount; ++i) {
        const engine::Vector2 at = m_spawnPosition + random.InsideUnitCircle() * m_spawnRadius;
        auto* award = dynamic_cast<AwardEffectEntity*>(
            EffectPlacement::Entity(TemplateName::AwardEffect, {at.x, at.y, EffectPlacement::kPieceZ}));
        if (!award) continue;
        award->gameObject()->SetActive(true);
        _awardEntityList.push_back(award);
    }
    const engine::Vector3 middle = MiddlePoint();
    const engine::Vector3 end{m_destinationPosition.x, m_destinationPosition.y, 0.0f};
    for (const engine::Ref<AwardEffectEntity>& award : _awardEntityList) {
        engine::Transform* tr = award->transform();
        const float speed = _speed + random.Range(-_speedVariant, _speedVariant);
        // Being speed-based, the tween reads this number as units per second, not as a duration.
        // With the defaults it lies between 5 and 7, so the orbs land one after another.
        engine::DOPath(tr, {tr->position(), middle, end}, speed, engine::PathType::CatmullRom,
                       kPathResolution)
            .SetSpeedBased()
            .SetEase(engine::Ease::InSine)
            .OnComplete([self = engine::Ref<AwardBubbleVisualEffect>(this), piece = award] {
                // Both references are checked because the effect or the orb may be gone by the
                // time the path ends.
                if (self && piece) self->OnAwardReachPos(piece.get());
            });
    }
    // An override of OnAwardReachPos must still remove the orb from the list, or this wait never
    // ends. With no orbs spawned the effect completes at once.
    while (!_awardEntityList.empty())
        co_yield engine::Wait::NextFrame;
    OnComplete();
    co_yield engine::Wait::Seconds(kDespawnDelay);
    PoolExtensions::Despawn(this);
}

void AwardBubbleVisualEffect::OnAwardReachPos(AwardEffectEntity* award) {
    // A listener replaces the default: the shooter gets its extra shot here only when nobody is
    // subscribed.
    if (!m_onAwardReachEvent.Empty()) {
        m_onAwardReachEvent.Raise(award);
    } else if (BubbleShooterManager* shooter = CachedComponent<BubbleShooterManager>::Instance()) {
        shooter->OnDropAwardBubble();
    }
    std::erase_if(_awardEntityList,
                  [award](const engine::Ref<AwardEffectEntity>& r) { return r.get() == award; });
    PoolExtensions::Despawn(award);
}

}  // namespace KelvoGame::Bubble::Play
