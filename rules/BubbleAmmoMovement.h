#pragma once
#include <array>

#include "board/HexPoint.h"
#include "core/List.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
class GridSpaceVisibilityManager;
class WallEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

class GamePlayUIManager;

// The flight of a shot, on the shot's graphic object: a straight line at constant speed, advanced in two
// half-steps per physics step. Each half-step sweeps a circle ahead of the shot against the attached
// bubbles and the walls, moves it up to the first contact and decides whether the flight goes on. When it
// ends, the shot goes to its controller, which attaches it at m_perfectPoint or destroys it.
//
// A flight without a shot (a component on a bare object) runs the same sweeps and touches nothing: it is
// how the aim is predicted.
class BubbleAmmoMovement : public engine::Behaviour {
public:
    static constexpr int kHitBufferSize = 6;

    // The outcome, read by the bubble controller when the flight ends.
    bool m_isCancel = false;
    BubbleEntity* m_hitBubble = nullptr;   // the bubble it stopped against
    WallEntity* m_hitWall = nullptr;       // the wall it stopped against
    bool m_isInOffscreenPosition = false;  // it takes the cell it came from
    HexPoint m_perfectPoint;               // the cell it is to take

    bool m_isRunning() const { return _isRunning; }
    BubbleEntity* m_bubbleEntity() const { return _bubbleEntity; }
    engine::Vector2 m_direction() const { return _direction; }
    engine::Vector2 m_velocity() const { return _velocity; }
    bool m_isHitGround() const { return _isHitGround; }
    bool m_isHitTopWithSpecialBubble() const { return _isHitTopWithSpecialBubble; }
    bool m_isInInvalidPosition() const { return _isInInvalidPosition; }
    const List<BubbleEntity*>& m_hitBubbleList() const { return _hitBubbleList; }

    // `dir` is a unit direction, `magnitude` a speed in units per second.
    virtual void Shoot(engine::Vector2 dir, float magnitude);
    // Ends the flight. Inside a physics step the end is reported when the step's half-steps are done, with
    // the cell the flight fixed; outside one, at once, with the outcome its caller wrote.
    virtual void FinishShoot();
    // Ends the flight as cancelled and reports it at once.
    virtual void CancelShoot();

    // One physics step of the flight: up to two half-steps, then the end when it came.
    void StepFlight(float stepTime);

protected:
    BubbleAmmoMovement() = default;

    virtual void ResetData();
    virtual void OnStartShoot();
    virtual void OnShootFinish();
    virtual void UpdateCurrentHexPoint();
    virtual void UpdateBubbleMove(float dt) = 0;
    virtual void OnStartUpdate();
    virtual bool ShouldClampMoveOnCollision() const { return true; }
    virtual void MoveAndUpdateCollision(float dt);
    virtual void UpdateCollisionTarget();
    virtual bool DoWallReflection();

    bool IsHitGround() const;
    bool IsSpecialBubbleHitTopFloor() const;
    // Whether the cell's row lies at or above the highest shown row, where cells have no colliders.
    bool IsAtOrAboveTopVisibleRow(HexPoint cell) const;
    bool IsPrediction() const { return _bubbleEntity == nullptr; }

    BubbleEntity* _bubbleEntity = nullptr;
    engine::Ref<engine::Transform> m_targetTransform;  // the shot's root node: the node that moves
    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<GamePlayUIManager> m_guiManager;  // only its play frame is read
    engine::Ref<GridSpaceVisibilityManager> m_gridSpaceUIVisibilityManager;
    HexPoint m_curHextPoint;      // the cell under the shot's centre
    HexPoint m_lastHexPoint;      // the cell it was in before
    HexPoint m_lastFreeHexPoint;  // the last free cell its centre passed through
    float m_radius = 0.0f;        // the drawn bubble radius
    float m_innerRadius = 0.0f;   // the swept circle: a little under half the bubble, so shots slip past
    float m_outerRadius = 0.0f;   // sweep length of the current half-step
    int m_mask = 0;
    std::array<engine::RaycastHit2D, kHitBufferSize> m_tmpHitBuffer{};
    int m_collisonCount = 0;
    engine::RaycastHit2D m_hitRay;
    List<BubbleEntity*> _hitBubbleList;
    bool _isRunning = false;
    bool _isStepping = false;
    engine::Vector2 _direction;
    engine::Vector2 _velocity;  // units per second
    bool _isHitGround = false;
    bool _isHitTopWithSpecialBubble = false;
    bool _isInInvalidPosition = false;

private:
    void Awake() override;
    void FixedUpdate() override;
    // A shot that ends without attaching vanishes before the player's eyes: say why.
    void LogEndWithoutContact() const;
    // The cell itself when free, else its free neighbour nearest to the shot.
    HexPoint FreeCellNear(HexPoint cell) const;
};

}  // namespace KelvoGame::Bubble::Play
