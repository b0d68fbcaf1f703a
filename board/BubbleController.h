#pragma once
#include "board/BubbleAttrFlagType.h"
#include "board/BubbleColor.h"
#include "board/BubbleType.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

class BubbleEntity;
class GridSpaceContainer;

// The controller of one bubble kind: every operation on a bubble goes through the controller of its
// kind. For now the kind's settings and the operations the bubble operations forward to, which do
// nothing yet and give the neutral answer; their behaviour and the per-bubble events arrive with the
// controller itself.
class BubbleController final : public engine::Behaviour {
public:
    BubbleType::Type _bubbleType = BubbleType::None;  // the kind it serves; scene setting
    int m_defaultHitCount = 1;                        // hit points of a new bubble of this kind

    BubbleType::Type m_bubbleType() const { return _bubbleType; }

    void ChangeColor(BubbleEntity&, BubbleColor::Color, bool) {}
    void Tick(BubbleEntity&, float) {}
    void PaintBubble(BubbleEntity&) {}
    void UpdateBubbleGraphicFromAttr(BubbleEntity&) {}
    void OnBubbleHang(BubbleEntity&) {}
    void OnAttachPlayerBubbleFinish(BubbleEntity&) {}
    void DestroyBubble(BubbleEntity&) {}
    void DetachFromBoard(BubbleEntity&) {}
    bool OnDragToBlackHole(BubbleEntity&, BubbleEntity&) { return true; }
    void HitByPlayerBubble(BubbleEntity&, BubbleEntity&) {}
    void PlayerBubbleAttached(BubbleEntity&, BubbleEntity&) {}
    void Shoot(BubbleEntity&, engine::Vector2, float) {}
    void CancelShoot(BubbleEntity&) {}
    void OnShootFinish(BubbleEntity&) {}
    void OnCollisionWithWall(BubbleEntity&) {}
    void OnRemoveNeighborBubble(BubbleEntity&, BubbleEntity&) {}
    void PlayIdleAnimation(BubbleEntity&) {}
    void StopIdleAnimation(BubbleEntity&) {}
    void CreateBubbleGraphic(BubbleEntity&) {}
    void RemoveBubbleGraphic(BubbleEntity&) {}
    void OnAttachedAndVisiblityBecameVisible(BubbleEntity&) {}
    void OnAttachedAndVisibilityBecameInvisible(BubbleEntity&) {}
    void OnDetachFromBoard(BubbleEntity&) {}
    void OnAttachedToBoard(BubbleEntity&, GridSpaceContainer&) {}
    void AddShield(BubbleEntity&, bool) {}
    void RemoveShield(BubbleEntity&, bool) {}
    void Freeze(BubbleEntity&, bool) {}
    void AddAttr(BubbleEntity&, BubbleAttrFlagType) {}
    void RemoveAttr(BubbleEntity&, BubbleAttrFlagType) {}
    engine::Transform* GetRootTransform(BubbleEntity&) { return nullptr; }
    void OnSpawnFromAmmoBubble(BubbleEntity&, BubbleEntity&) {}
    void OnAttachPlayerBubbleStart(BubbleEntity&, BubbleEntity&) {}
    // True when a behaviour of the kind took the bubble over and removed it itself.
    bool TriggerBubbleRemoveByOther(BubbleEntity&, BubbleType::Type, float) { return false; }
    void GeneratorGoToNextState(BubbleEntity&) {}
};

}  // namespace KelvoGame::Bubble
