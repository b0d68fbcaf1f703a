#pragma once
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play {

class BaseBubbleTurret;
class BubbleShooterManager;
class IShooterIndicatorDrawer;
namespace Event {
struct OnGameLoadedEvent;
}

// The aim line: while the player drags a valid aim, where the shot would go, from the front slot to
// the first bubble it would touch, bouncing at most once off a side wall and stopping at the roof. The
// points come from sweeps of a circle half a bubble's radius wide against the bubbles and the walls;
// the drawer beside it draws them.
class ShooterIndicator : public engine::Behaviour {
public:
    static constexpr float kLengthInRadii = 40.0f;        // the first leg's sweep
    static constexpr float kLongBounceDiameters = 20.0f;  // the leg after a bounce with the long line
    float m_IndicatorLength = 0.5f;  // the leg after a bounce, in bubble diameters; set in the scene
    bool m_longerIndicator = false;  // the long line after a bounce, from the start's aiming line item
    engine::Ref<BubbleShooterManager> m_bubbleShooterManager;  // set in the scene, else found

    const std::vector<engine::Vector2>& keyPoint() const { return m_keyPoint; }
    engine::Vector2 startPoint() const { return _startPoint; }
    void set_startPoint(engine::Vector2 point) { _startPoint = point; }
    float bubbleRadius() const { return _bubbleRadius; }
    void set_bubbleRadius(float radius) { _bubbleRadius = radius; }
    engine::Vector2 dir() const { return _dir; }
    bool isShow() const { return m_isShow; }
    IShooterIndicatorDrawer* m_indicatorDrawer() const;

    void setColor(engine::Color color);
    void ShowIndicator();
    void HideInidcator();
    void onLevelMove();
    void updateIndicator(engine::Vector2 d);
    void CollectPointFromPhysics();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnDragBubble(BubbleShooterManager* manager);
    void OnGameLoaded(const Event::OnGameLoadedEvent& e);
    void OnTurretDragStateChange(BaseBubbleTurret* turret);

    std::vector<engine::Vector2> m_keyPoint;
    std::array<engine::RaycastHit2D, 2> tmpRays;
    bool m_isShow = false;
    engine::Vector2 _startPoint;
    float _bubbleRadius = 0.28f;
    engine::Vector2 _dir = engine::Vector2::up();
    int m_layerMask = 0;
    bool m_followsWheel = false;
};

}  // namespace KelvoGame::Bubble::Play
