/*
 * Adds a radial force to the anchors of nearby bubbles at every physics step for a limited time.
 * OnSpawn clears the angle clamp and resets the mask, so both have to be set after the spawn and
 * before ApplyForce, which arms FixedUpdate and starts the timer. When the time is up, EndAfter
 * disarms it, returns it to the pool and then raises m_onForceFinish.
 */
#include "presentation/PointForceEntity.h"

#include <algorithm>

#include "board/BubbleAnchor.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleLayer.h"
#include "board/GridSpaceContainer.h"
#include "core/PoolExtensions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble::Play {

int PointForceEntity::DefaultMask() {
    // The layer index becomes a bit: an index of 9 would give 512, which is then joined with the
    // attached layers' bits.
    return (1 << BubbleLayer::HangLayerIndex) | BubbleLayer::GetAttachedLayerMask();
}

void PointForceEntity::Awake() {
    RecyclableObject::Awake();
    _bufferCollider.fill(nullptr);
}

void PointForceEntity::OnSpawn() {
    RecyclableObject::OnSpawn();
    _isApplying = false;
    _hasAngleClamp = false;
    _maxBufferUsed = 0;
    m_mask = DefaultMask();
}

void PointForceEntity::SetAngleClamp(engine::Vector2 normal, float min, float max) {
    _angleClampNormal = normal;
    _angleClampDotMin = min;
    _angleClampDotMax = max;
    _hasAngleClamp = true;
}

void PointForceEntity::ApplyForce(float fm, float time) {
    _forceMagnitude = fm;
    _isApplying = true;
    // A new call replaces the running timer: one of 1 second made 0.5 seconds into another ends
    // the push 1.5 seconds after the first call.
    if (_endTimer) StopRoutine(_endTimer);
    _endTimer = StartRoutine(EndAfter(time));
}

void PointForceEntity::FixedUpdate() {
    if (!_isApplying) return;
    const engine::Vector2 at = m_cachedTr()->position();
    const int hits = engine::Physics2D::OverlapCircle(at, _radius, _bufferCollider, m_mask);
    if (hits <= 0) return;
    // Keeps the highest count of this use, so that EndAfter clears just the slots that were
    // filled.
    _maxBufferUsed = std::max(_maxBufferUsed, hits);
    for (int i = 0; i < hits; ++i) {
        engine::GameObject* object = _bufferCollider[static_cast<std::size_t>(i)]->gameObject();
        const int layer = object->layer();
        // m_mask is public and may be set wider, so the layer is tested again here.
        if (!BubbleLayer::IsAttachedLayer(layer) && layer != BubbleLayer::HangLayerIndex) continue;
        const BubbleGraphic* graphic = object->GetComponentInParent<BubbleGraphic>();
        BubbleEntity* bubble = graphic ? graphic->m_bubbleEntity : nullptr;
        GridSpaceContainer* cell = bubble ? bubble->m_gridSpaceUI() : nullptr;
        BubbleAnchor* anchor = cell ? cell->m_bubbleAnchor() : nullptr;
        // The force belongs to the anchor of the bubble's cell, so a bubble without a cell is
        // passed over.
        if (!anchor) continue;
        const engine::Vector2 offset = engine::Vector2(graphic->transform()->position()) - at;
        // A bubble right on the point has no direction to be pushed in.
        const engine::Vector2 dir = offset.normalized();
        float dot = 1.0f;
        if (_hasAngleClamp) {
            // The dot product is both filter and weight: with a unit normal and a range of 0 to 1,
            // a bubble 60 degrees off gets half the push and one on the opposite side gets none.
            dot = engine::Vector2::Dot(dir, _angleClampNormal);
            if (dot < _angleClampDotMin || dot > _angleClampDotMax) continue;
        }
        // Close neighbours are pushed as hard as those one unit away, not without bound.
        const float falloff = std::max(offset.sqrMagnitude(), 1.0f);
        // The push falls with the squared distance: a magnitude of 8 gives 8 / 4 = 2 at two units,
        // and stays 8 at half a unit. It is added to the anchor's present force, so overlapping
        // points combine.
        anchor->SetForce(anchor->m_force() + dir * (_forceMagnitude / falloff * dot));
    }
}

engine::Routine PointForceEntity::EndAfter(float time) {
    co_yield engine::Wait::Seconds(time);
    // Cleared first, so a later ApplyForce does not try to stop a routine that is already ending.
    _endTimer = {};
    _isApplying = false;
    PoolExtensions::Despawn(this);
    m_onForceFinish.Raise();
    std::fill_n(_bufferCollider.begin(), _maxBufferUsed, nullptr);
}

}  // namespace KelvoGame::Bubble::Play
