#pragma once
#include <memory>

#include "core/RecyclableObject.h"
#include "core/RecyclableObjectRef.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble {
class BubbleGraphic;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// A dart thrown by a colour remover at one bubble: it turns towards the bubble's graphic, grows from
// half size as it flies a fixed step a frame, and tells when it got there. Whoever listens gives it
// back to its pool.
class DartEntity : public RecyclableObject {
public:
    static constexpr float kStep = 0.05f;  // world units a frame, whatever the frame time
    static constexpr float kArriveDistance = 0.1f;

    std::shared_ptr<engine::Sprite> m_spriteDart1;  // the two looks, set on the template
    std::shared_ptr<engine::Sprite> m_spriteDart2;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Event<DartEntity*> m_onTargetReachEvent;

    // Idle, in one of its two looks at random, at half size and with no listeners: subscribe after it.
    void Init();
    // Aims at this spawn of the graphic only.
    void SetTarget(const BubbleGraphic* graphic);
    void AimToTarget();
    void Fire();

    bool m_isAnimating() const { return _isAnimating; }
    const RecyclableObjectRef& m_targeObjectRef() const { return _targeObjectRef; }

private:
    void Update() override;
    void AimAt(engine::Vector2 target);
    void Arrive();

    RecyclableObjectRef _targeObjectRef;
    bool _isAnimating = false;
};

}  // namespace KelvoGame::Bubble::Play
