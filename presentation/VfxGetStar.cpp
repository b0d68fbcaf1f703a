#include "presentation/VfxGetStar.h"

#include <vector>

#include "app/audio/AudioManager.h"
#include "core/PoolExtensions.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "presentation/widget/StarProgressBarStar.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr float kStartScale = 0.1f;
constexpr float kGrownScale = 0.4f;
constexpr float kGrowSeconds = 1.7f;
constexpr float kLandedScale = 0.5f;
constexpr float kTurnSeconds = 0.5f;  // one whole turn
constexpr int kPathResolution = 10;

}  // namespace

void VfxGetStar::Init() {
    m_targetStar = nullptr;
    m_onCompleteEvent.Clear();
}

void VfxGetStar::PlayAnim() {
    engine::Transform* tr = transform();
    const engine::Vector3 from = tr->position();
    // Up first, half the way, then curving over to the mark.
    std::vector<engine::Vector3> path{
        {from.x, from.y + (m_targetPosition.y - from.y) * 0.5f, from.z},
        {m_targetPosition.x, m_targetPosition.y, from.z},
    };
    tr->SetLocalScale({kStartScale, kStartScale, 1.0f});
    engine::Tweens::NewSequence()
        .Append(
            engine::DOPath(tr, std::move(path), kFlightSeconds, engine::PathType::CatmullRom, kPathResolution)
                .SetEase(engine::Ease::InBack))
        .Append(engine::DOScale(tr, kLandedScale, kSettleSeconds))
        .OnComplete([this] { OnFlightComplete(); })
        .SetTarget(tr);
    engine::DOScale(tr, kGrownScale, kGrowSeconds).SetEase(engine::Ease::OutBack);
    engine::DOLocalRotate(tr, {0.0f, 0.0f, 360.0f}, kTurnSeconds, engine::RotateMode::Fast)
        .SetLoops(-1, engine::LoopType::Incremental);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Get_Star);
}

void VfxGetStar::OnFlightComplete() {
    if (Widget::StarProgressBarStar* star = m_targetStar.get()) star->SetStarImageOn(true);
    m_onCompleteEvent();
}

void VfxGetStar::ReturnToPool() {
    PoolExtensions::Despawn(this);
}

void VfxGetStar::OnDespawn() {
    // The spin loops for ever: left running, it would turn this star's next flight from its pool, and
    // every flight after it would add one more spin.
    engine::DOKill(transform());
    RecyclableObject::OnDespawn();
}

void VfxGetStar::OnDestroy() {
    // Destroyed with the scene in mid-flight.
    engine::DOKill(transform());
}

}  // namespace KelvoGame::Bubble::Play
