#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble::Play {

// The touch and aim state of the turret, read by the shooter, the aim line and the booster bar.
// Angles are in degrees from straight up, counter-clockwise: 0 up, up to 180 on the left, 180 to 360 on
// the right.
class BaseBubbleTurret : public engine::Behaviour {
public:
    virtual engine::Bounds GetLocalBounds() const = 0;
    virtual engine::Bounds GetWorldBounds() const = 0;
    virtual void PlayShootAnim() = 0;

    bool m_isTouchSwapArea1() const { return _isTouchSwapArea1; }
    bool m_isTouchSwapArea2() const { return _isTouchSwapArea2; }
    engine::Vector2 m_touchPos() const { return _touchPos; }
    float m_touchAngle() const { return _touchAngle; }
    bool m_isValidDrag() const { return _isValidDrag; }
    float m_shooterAngle() const { return _shooterAngle; }
    // The direction of the next shot.
    engine::Vector2 m_shooterDir() const { return _shooterDir; }
    bool m_isDraging() const { return _isDraging; }
    bool m_isTouchDown() const { return _isTouchDown; }

protected:
    bool _isTouchSwapArea1 = false;  // the last touch lies on the turret itself
    bool _isTouchSwapArea2 = false;  // the last touch lies next to the second slot
    engine::Vector2 _touchPos;       // world units
    float _touchAngle = 0.0f;
    bool _isValidDrag = false;   // a release now shoots
    float _shooterAngle = 0.0f;  // the touch angle held inside the aim cone: what the graphic shows
    engine::Vector2 _shooterDir = engine::Vector2::up();
    bool _isDraging = false;  // moved past the drag threshold
    bool _isTouchDown = false;
};

}  // namespace KelvoGame::Bubble::Play
