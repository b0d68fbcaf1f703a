#pragma once
#include "board/HexPoint.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class WallEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// The flight of a shot, on the shot's graphic object. For now only what the bubble controller starts,
// cancels and reads when the flight ends; the sweep against the board and the walls arrives with the shot
// physics, and until then whoever drives a shot writes its outcome and ends it with FinishShoot.
class BubbleAmmoMovement : public engine::Behaviour {
public:
    // The outcome, read by the bubble controller when the flight ends.
    bool m_isCancel = false;
    BubbleEntity* m_hitBubble = nullptr;  // the bubble it stopped against
    WallEntity* m_hitWall = nullptr;      // the wall it stopped against
    bool m_isInOffscreenPosition = false;
    HexPoint m_perfectPoint;  // the cell it is to take

    bool m_isRunning() const { return _isRunning; }
    BubbleEntity* m_bubbleEntity() const { return _bubbleEntity; }
    engine::Vector2 m_direction() const { return _direction; }
    engine::Vector2 m_velocity() const { return _velocity; }

    virtual void Shoot(engine::Vector2 dir, float magnitude);
    // Ends the flight; the controller then destroys the shot.
    virtual void CancelShoot();
    // Ends the flight and hands the shot to its controller.
    virtual void FinishShoot();

protected:
    BubbleAmmoMovement() = default;

private:
    void Awake() override;

    bool _isRunning = false;
    BubbleEntity* _bubbleEntity = nullptr;
    engine::Vector2 _direction;
    engine::Vector2 _velocity;  // units per second
};

}  // namespace KelvoGame::Bubble::Play
