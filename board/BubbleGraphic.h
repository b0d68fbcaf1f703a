#pragma once
#include <cstdint>

#include "board/BubbleColor.h"
#include "board/BubbleType.h"
#include "board/BubbleTypeColor.h"
#include "core/RecyclableObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::Play {
class BubbleAmmoMovement;
class ParticleEntity;
class SpineEntity;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble {

class BubbleEntity;

// The pooled scene object that draws a bubble while it must be seen: its row is shown, it flies or it
// falls. It carries the sprites, the collider object and, while the bubble flies or falls, a movement or
// a rigid body. Between uses it is destroyed (in its pool, parts reset); Init makes it live for one
// bubble. The looks of a kind come from the paint behaviours through the controller's events, so the
// drawing hooks do nothing here.
class BubbleGraphic : public RecyclableObject {
public:
    BubbleEntity* m_bubbleEntity = nullptr;                  // none while unbound
    engine::Ref<engine::Transform> m_rootObjectTr;           // the first child: scaled to the bubble's size
    engine::Ref<engine::GameObject> m_colliderObject;        // template setting
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer_2;  // the overlay: attribute looks
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer_1;  // the bubble's own sprite
    engine::Ref<Play::ParticleEntity> m_particleEntity;
    engine::Ref<engine::Animator> m_animator;  // template setting
    engine::Ref<Play::SpineEntity> m_spineEntity;
    engine::Ref<engine::Rigidbody2D> m_rigidbody2D;    // while falling: m_fallBody, enabled
    engine::Ref<engine::Rigidbody2D> m_fallBody;       // template setting, disabled between falls
    engine::Ref<Play::BubbleAmmoMovement> m_movement;  // while flying
    bool m_isDestroyed = false;
    std::uint64_t m_uprightVersion =
        ~std::uint64_t{0};  // of its transform, when last found turned by nothing
    // Raised once by DestroyBubble, then emptied: a behaviour gives back what it attached.
    engine::Event<BubbleGraphic*> m_onDestroyEvent;

    BubbleType::Type m_bubbleType() const;
    BubbleColor::Color m_bubbleColor() const;
    BubbleTypeColor m_typeColor() const { return {m_bubbleType(), m_bubbleColor()}; }

    // Makes a destroyed graphic live, at unit scale and with its collider off.
    void Init();
    // The body for a fall, disabled and with no motion left from an earlier fall: the template's, or
    // one made on the first fall, kept between falls, so that a fall adds no component.
    engine::Rigidbody2D* TakeFallBody();
    void EnableCollider(bool enable);
    void AttachEntity(BubbleEntity* bubble) { m_bubbleEntity = bubble; }
    bool DetachEntity() {
        m_bubbleEntity = nullptr;
        return true;
    }
    // Back to the destroyed state; the controller gives the graphic back to its pool a little later.
    void DestroyBubble();

    virtual void OnChangeColor(BubbleColor::Color, bool) {}
    virtual void OnPaint() {}
    virtual void OnLayout() {}

protected:
    void Awake() override;

    virtual void OnInit() {}
    virtual void ResetComponent();
    virtual void OnBubbleDestroy() {}
    virtual void OnResetRigidbody();
    virtual void OnResetMovement();
    virtual void OnResetColliderObject();
};

}  // namespace KelvoGame::Bubble
