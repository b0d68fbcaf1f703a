/*
 * Lets code that holds only a bubble reach the operations of its controller. Each function goes
 * through CallController, which looks the controller up from the bubble and passes the bubble as
 * first argument, so one call site serves bubbles of different kinds. No state is kept here. When
 * the controller is gone, the void operations do nothing beyond logging the error, and those with
 * a result answer false or null.
 */
#include "board/BubbleEntityExtension.h"

#include "board/BubbleControllerCall.h"

namespace KelvoGame::Bubble {

void BubbleEntityExtension::ChangeColor(BubbleEntity& bubble, BubbleColor::Color color, bool withAnimation) {
    CallController(bubble, &BubbleController::ChangeColor, color, withAnimation);
}

// A bubble that has lost its controller logs an error on every step, since nothing here remembers
// an earlier refusal.
void BubbleEntityExtension::Tick(BubbleEntity& bubble, float dt) {
    CallController(bubble, &BubbleController::Tick, dt);
}

void BubbleEntityExtension::PaintBubble(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::PaintBubble);
}

void BubbleEntityExtension::UpdateBubbleUIByAttr(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::UpdateBubbleGraphicFromAttr);
}

void BubbleEntityExtension::OnBubbleHang(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::OnBubbleHang);
}

// Ends the merge that OnAttachPlayerBubbleStart began. OnPlayerBubbleAttached is a separate
// operation, for a bubble that a shot has come to rest beside.
void BubbleEntityExtension::OnPlayerBubbleAttachFinish(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::OnAttachPlayerBubbleFinish);
}

void BubbleEntityExtension::DestroyBubble(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::DestroyBubble);
}

// Reaches a different controller method from OnDetachFromBoard below, so the two can't be
// exchanged despite their close names.
void BubbleEntityExtension::DetachFromBoard(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::DetachFromBoard);
}

// The controller answers true for every bubble, so false here means that the bubble has no
// controller.
bool BubbleEntityExtension::OnDragToBlackHole(BubbleEntity& bubble, BubbleEntity& blackHole) {
    return CallController(bubble, &BubbleController::OnDragToBlackHole, blackHole);
}

// The shot is forwarded by reference, so the controller works on the caller's own record; a
// BubbleEntity can't be copied.
void BubbleEntityExtension::OnHitByPlayerBubble(BubbleEntity& bubble, BubbleEntity& shot) {
    CallController(bubble, &BubbleController::HitByPlayerBubble, shot);
}

void BubbleEntityExtension::OnPlayerBubbleAttached(BubbleEntity& bubble, BubbleEntity& shot) {
    CallController(bubble, &BubbleController::PlayerBubbleAttached, shot);
}

void BubbleEntityExtension::Shoot(BubbleEntity& bubble, engine::Vector2 direction, float magnitude) {
    CallController(bubble, &BubbleController::Shoot, direction, magnitude);
}

void BubbleEntityExtension::CancelShoot(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::CancelShoot);
}

void BubbleEntityExtension::OnShootFinish(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::OnShootFinish);
}

void BubbleEntityExtension::OnCollisionWithWall(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::OnCollisionWithWall);
}

void BubbleEntityExtension::OnRemoveNeighborBubble(BubbleEntity& bubble, BubbleEntity& neighbour) {
    CallController(bubble, &BubbleController::OnRemoveNeighborBubble, neighbour);
}

void BubbleEntityExtension::PlayIdleAnimation(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::PlayIdleAnimation);
}

void BubbleEntityExtension::StopIdleAnimation(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::StopIdleAnimation);
}

// The graphic is made first so that it is there when the idle animation is asked for. Each call
// looks up the controller by itself, so a bubble without one logs two errors.
void BubbleEntityExtension::CreateBubbleUI(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::CreateBubbleGraphic);
    CallController(bubble, &BubbleController::PlayIdleAnimation);
}

// Runs in the reverse order of CreateBubbleUI: the animation is stopped while the bubble still has
// its graphic.
void BubbleEntityExtension::RemoveBubbleUI(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::StopIdleAnimation);
    CallController(bubble, &BubbleController::RemoveBubbleGraphic);
}

void BubbleEntityExtension::OnAttachedAndVisiblityBecameVisible(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::OnAttachedAndVisiblityBecameVisible);
}

void BubbleEntityExtension::OnAttachedAndVisibilityBecameInvisible(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::OnAttachedAndVisibilityBecameInvisible);
}

void BubbleEntityExtension::OnDetachFromBoard(BubbleEntity& bubble) {
    CallController(bubble, &BubbleController::OnDetachFromBoard);
}

void BubbleEntityExtension::OnAttachedToBoard(BubbleEntity& bubble, GridSpaceContainer& cell) {
    CallController(bubble, &BubbleController::OnAttachedToBoard, cell);
}

void BubbleEntityExtension::AddShield(BubbleEntity& bubble, bool withAnimation) {
    CallController(bubble, &BubbleController::AddShield, withAnimation);
}

void BubbleEntityExtension::RemoveShield(BubbleEntity& bubble, bool withAnimation) {
    CallController(bubble, &BubbleController::RemoveShield, withAnimation);
}

void BubbleEntityExtension::Freeze(BubbleEntity& bubble, bool withAnimation) {
    CallController(bubble, &BubbleController::Freeze, withAnimation);
}

void BubbleEntityExtension::AddAttr(BubbleEntity& bubble, BubbleAttrFlagType flag) {
    CallController(bubble, &BubbleController::AddAttr, flag);
}

void BubbleEntityExtension::RemoveAttr(BubbleEntity& bubble, BubbleAttrFlagType flag) {
    CallController(bubble, &BubbleController::RemoveAttr, flag);
}

// Null has two causes, a missing controller or a bubble with neither cell object nor graphic, so
// the result needs a check before use.
engine::Transform* BubbleEntityExtension::GetRootTransform(BubbleEntity& bubble) {
    return CallController(bubble, &BubbleController::GetRootTransform);
}

// Both parameters have the same type, so swapped arguments would still compile: the board bubble
// comes first, the shot it was made from second.
void BubbleEntityExtension::OnSpawnFromAmmoBubble(BubbleEntity& bubble, BubbleEntity& shot) {
    CallController(bubble, &BubbleController::OnSpawnFromAmmoBubble, shot);
}

void BubbleEntityExtension::OnAttachPlayerBubbleStart(BubbleEntity& bubble, BubbleEntity& shot) {
    CallController(bubble, &BubbleController::OnAttachPlayerBubbleStart, shot);
}

// Asks with a display delay of 0 seconds. Without a controller the answer is false, the same as
// when no behaviour took the bubble over.
bool BubbleEntityExtension::TriggerRemovedByOther(BubbleEntity& bubble, BubbleType::Type otherType) {
    return CallController(bubble, &BubbleController::TriggerBubbleRemoveByOther, otherType, 0.0f);
}

}  // namespace KelvoGame::Bubble
