#pragma once
#include "board/BubbleAttrFlagType.h"
#include "board/BubbleColor.h"
#include "board/BubbleType.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"
#include "rules/BubbleSlotName.h"

namespace KelvoGame::Bubble {

class BubbleEntity;
class GridSpaceContainer;

// What is done to a bubble. Each operation hands the bubble to its kind's controller, so a kind changes
// behaviour by its controller and the behaviours subscribed to it, never by a subclass of the record.
// A bubble without a controller (never bound, or its controller gone with its scene) is refused with an
// error and answers false or null.
class BubbleEntityExtension {
public:
    BubbleEntityExtension() = delete;

    static void ChangeColor(BubbleEntity& bubble, BubbleColor::Color color, bool withAnimation);
    static void Tick(BubbleEntity& bubble, float dt);
    static void PaintBubble(BubbleEntity& bubble);
    static void UpdateBubbleUIByAttr(BubbleEntity& bubble);
    static void OnBubbleHang(BubbleEntity& bubble);
    static void OnPlayerBubbleAttachFinish(BubbleEntity& bubble);
    static void DestroyBubble(BubbleEntity& bubble);
    static void DetachFromBoard(BubbleEntity& bubble);
    static bool OnDragToBlackHole(BubbleEntity& bubble, BubbleEntity& blackHole);
    static void OnHitByPlayerBubble(BubbleEntity& bubble, BubbleEntity& shot);
    // `shot` attached next to `bubble`.
    static void OnPlayerBubbleAttached(BubbleEntity& bubble, BubbleEntity& shot);
    static void Shoot(BubbleEntity& bubble, engine::Vector2 direction, float magnitude);
    static void CancelShoot(BubbleEntity& bubble);
    static void OnShootFinish(BubbleEntity& bubble);
    // Loading into a slot changes nothing on the bubble; the slots keep their own state.
    static void OnBubbleLoadToSlot(BubbleEntity&, Play::BubbleSlotName) {}
    static void OnCollisionWithWall(BubbleEntity& bubble);
    static void OnRemoveNeighborBubble(BubbleEntity& bubble, BubbleEntity& neighbour);
    static void PlayIdleAnimation(BubbleEntity& bubble);
    static void StopIdleAnimation(BubbleEntity& bubble);
    // The graphic, then its idle animation.
    static void CreateBubbleUI(BubbleEntity& bubble);
    // The idle animation stops before the graphic goes.
    static void RemoveBubbleUI(BubbleEntity& bubble);
    static void OnAttachedAndVisiblityBecameVisible(BubbleEntity& bubble);
    static void OnAttachedAndVisibilityBecameInvisible(BubbleEntity& bubble);
    static void OnDetachFromBoard(BubbleEntity& bubble);
    static void OnAttachedToBoard(BubbleEntity& bubble, GridSpaceContainer& cell);
    static void AddShield(BubbleEntity& bubble, bool withAnimation);
    static void RemoveShield(BubbleEntity& bubble, bool withAnimation);
    static void Freeze(BubbleEntity& bubble, bool withAnimation);
    static void AddAttr(BubbleEntity& bubble, BubbleAttrFlagType flag);
    static void RemoveAttr(BubbleEntity& bubble, BubbleAttrFlagType flag);
    static engine::Transform* GetRootTransform(BubbleEntity& bubble);
    static void OnSpawnFromAmmoBubble(BubbleEntity& bubble, BubbleEntity& shot);
    static void OnAttachPlayerBubbleStart(BubbleEntity& bubble, BubbleEntity& shot);
    // Offers the bubble to its kind's behaviours before an effect removes it; true when one took it
    // over and removed it itself, and the effect must leave it alone.
    static bool TriggerRemovedByOther(BubbleEntity& bubble, BubbleType::Type otherType);
};

}  // namespace KelvoGame::Bubble
