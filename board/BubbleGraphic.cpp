#include "board/BubbleGraphic.h"

#include "board/BubbleEntity.h"
#include "engine/runtime/Log.h"
#include "rules/BubbleAmmoMovement.h"

namespace KelvoGame::Bubble {

BubbleType::Type BubbleGraphic::m_bubbleType() const {
    return m_bubbleEntity ? m_bubbleEntity->m_bubbleType() : BubbleType::None;
}

BubbleColor::Color BubbleGraphic::m_bubbleColor() const {
    return m_bubbleEntity ? m_bubbleEntity->m_bubbleColor : BubbleColor::None;
}

void BubbleGraphic::Awake() {
    RecyclableObject::Awake();
    m_isDestroyed = true;
    m_rootObjectTr = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    ResetComponent();
}

void BubbleGraphic::Init() {
    transform()->SetLocalScale(engine::Vector3::one());
    if (!m_isDestroyed) engine::Log::Error("Bubble not in destroy state");
    m_isDestroyed = false;
    EnableCollider(false);
    OnInit();
}

void BubbleGraphic::EnableCollider(bool enable) {
    if (m_colliderObject) m_colliderObject->SetActive(enable);
}

void BubbleGraphic::DestroyBubble() {
    if (m_isDestroyed) {
        engine::Log::Error("Bubble has been destroyed");
        return;
    }
    m_isDestroyed = true;
    ResetComponent();
    OnBubbleDestroy();
    m_onDestroyEvent.Raise(this);
    m_onDestroyEvent.Clear();
}

void BubbleGraphic::ResetComponent() {
    OnResetRigidbody();
    OnResetMovement();
    OnResetColliderObject();
}

void BubbleGraphic::OnResetRigidbody() {
    if (m_rigidbody2D) Destroy(m_rigidbody2D.get());
    m_rigidbody2D = nullptr;
}

void BubbleGraphic::OnResetMovement() {
    if (m_movement) Destroy(m_movement.get());
    m_movement = nullptr;
}

void BubbleGraphic::OnResetColliderObject() {
    if (m_colliderObject) m_colliderObject->SetActive(false);
}

}  // namespace KelvoGame::Bubble
