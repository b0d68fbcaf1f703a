#pragma once
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble {

// Names the fixed parts of the play scene's object tree. The translate object, moved by the board
// scroll, carries the rotation object, turned in the wheel mode, which carries the bubbles container;
// cell positions are local to the container. The fields are set by the play scene.
class GameEnv : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody2D> _rotationlRigidBody;  // the rotating board of the wheel mode
    engine::Ref<engine::Transform> _rotationObjectTr;
    engine::Ref<engine::Transform> _translateObject;
    engine::Ref<engine::Transform> _bubblesObjectTr;
    engine::Ref<engine::Transform> _hangRoot;
    engine::Ref<engine::Transform> _effectRoot;
    engine::Ref<engine::Transform> _targetObject;
    engine::Ref<engine::Transform> _particleRoot;
    engine::Ref<engine::Transform> _objectRootTr;

    engine::Rigidbody2D* m_rotationRigidBody() const { return _rotationlRigidBody.get(); }
    // Its rotation is the board's rotation.
    engine::Transform* m_rotationObjectTr() const { return _rotationObjectTr.get(); }
    // What the board scroll moves.
    engine::Transform* m_translateObjectTr() const { return _translateObject.get(); }
    // The container of every cell object.
    engine::Transform* bubblesObjectTr() const { return _bubblesObjectTr.get(); }
    // The parent of falling bubbles.
    engine::Transform* m_hangRootTr() const { return _hangRoot.get(); }
    engine::Transform* m_effectRootTr() const { return _effectRoot.get(); }
    // The parent of the goal objects of the wheel and hit modes.
    engine::Transform* m_targetObjectTr() const { return _targetObject.get(); }
    engine::Transform* m_particleRootTr() const { return _particleRoot.get(); }
    // Receives the game mode and the other play objects.
    engine::Transform* m_objectRootTr() const { return _objectRootTr.get(); }

    // The rotating board starts out of the simulation and kinematic; the start sequence lets it collide.
    void SetupLevelPhysicsBody();
    // Whether the rotating board is simulated; false without one.
    bool EnableCollision() const;
    void SetEnableCollision(bool enable);
};

}  // namespace KelvoGame::Bubble
