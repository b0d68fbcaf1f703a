/*
 * Flies a collected thing from the board to the goal's place in the UI and counts it on arrival.
 * Init binds the goal and has to come before ShowCollectionAnim, since an arrival without a goal
 * counts nothing. The end of the flight reports the unit and returns the object to its pool.
 */
#include "goals/CollectionEntity.h"

#include <vector>

#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "goals/CollectionGameTarget.h"
#include "presentation/GamePlayUIManager.h"

namespace KelvoGame::Bubble::Play {

namespace {

void SetLayerRecursively(engine::Transform& tr, int layer) {
    // A layer is not inherited, so every child has to be set as well.
    tr.gameObject()->SetLayer(layer);
    for (int i = 0; i < tr.childCount(); ++i)
        SetLayerRecursively(*tr.GetChild(i), layer);
}

}  // namespace

void CollectionEntity::Init(CollectionGameTarget* target, GamePlayScene* scene) {
    gameTarget = target;
    gamePlay = scene;
    SetLayerRecursively(*transform(), engine::LayerMask::NameToLayer("Default"));
}

void CollectionEntity::ShowCollectionAnim() {
    engine::Transform* tr = transform();
    SetLayerRecursively(*tr, engine::LayerMask::NameToLayer("UI"));
    const GamePlayUIManager* ui = CachedComponent<GamePlayUIManager>::Instance();
    const GameLevel* level = CachedComponent<GameLevel>::Instance();
    const engine::Vector3 target = ui ? ui->m_targetPosition() : engine::Vector3::zero();
    const engine::Vector3 from = tr->position();
    // Moved to the target's depth at once, so the whole flight stays in one plane.
    tr->SetPosition({from.x, from.y, target.z});
    tr->SetLocalScale({kFlightScale, kFlightScale, 1.0f});
    // One cell diameter. From (0, 4) to (6, 8) with a cell radius of 0.5, the middle point is (3,
    // 3), so the path dips below its start before it climbs.
    const float dip = 2.0f * (level ? level->m_cellRadius() : 0.0f);
    std::vector<engine::Vector3> path{
        {from.x, from.y, target.z}, {from.x + (target.x - from.x) * 0.5f, from.y - dip, target.z}, target};
    // Path and scale run side by side and end together. SetTarget ties the sequence to the
    // transform, which is how the DOKill in OnDespawn finds it.
    engine::Tweens::NewSequence()
        .Append(
            engine::DOPath(tr, std::move(path), kFlightSeconds, engine::PathType::CatmullRom, kPathResolution)
                .SetEase(engine::Ease::OutQuad))
        .Join(engine::DOScale(tr, CollectionGameTarget::TargetDefaultScale, kFlightSeconds))
        .OnComplete([this] { OnCollectionAnimComplete(); })
        .SetTarget(tr);
}

void CollectionEntity::OnCollectionAnimComplete() {
    // The goal may be gone by the time of arrival; the object then only goes back to its pool.
    if (CollectionGameTarget* target = gameTarget.get()) target->OnCollectTarget();
    PoolExtensions::Despawn(this);
}

void CollectionEntity::OnDespawn() {
    // A flight cut short must not arrive on a later spawn of this diamond.
    engine::DOKill(transform());
    EntityBase::OnDespawn();
}

}  // namespace KelvoGame::Bubble::Play
