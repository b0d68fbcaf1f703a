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
    if (m_rigidbody2D) m_rigidbody2D->DisableLater();
    m_rigidbody2D = nullptr;
}

engine::Rigidbody2D* BubbleGraphic::TakeFallBody() {
    // Still enabled: its last fall ended in this frame and it leaves the simulation at the frame's
    // end. It goes then, and this fall has a body of its own, as a destroyed one would leave it.
    if (m_fallBody && m_fallBody->enabled()) {
        Destroy(m_fallBody.get());
        m_fallBody = nullptr;
    }
    if (!m_fallBody) {
        m_fallBody = gameObject()->AddComponent<engine::Rigidbody2D>();
        m_fallBody->SetEnabled(false);
        return m_fallBody.get();
    }
    // What the last fall left: a catch makes the body kinematic, the black hole takes it out of the
    // simulation, and a disabled body keeps its velocities for when it comes back.
    engine::Rigidbody2D& body = *m_fallBody;
    body.SetBodyType(engine::RigidbodyType2D::Dynamic);
    body.SetSimulated(true);
    body.SetVelocity(engine::Vector2::zero());
    body.SetAngularVelocity(0.0f);
    return &body;
}

void BubbleGraphic::OnResetMovement() {
    if (m_movement) Destroy(m_movement.get());
    m_movement = nullptr;
}

void BubbleGraphic::OnResetColliderObject() {
    if (m_colliderObject) m_colliderObject->SetActive(false);
}

}  // namespace KelvoGame::Bubble
