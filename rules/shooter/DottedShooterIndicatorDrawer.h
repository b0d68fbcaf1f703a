#pragma once
#include <array>
#include <list>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "rules/shooter/IShooterIndicatorDrawer.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The aim line as dots that flow from the front slot along the line's points towards its end, a fixed
// gap apart. The dots are made once and go between the line and a spare list; none is destroyed.
class DottedShooterIndicatorDrawer : public engine::Behaviour, public IShooterIndicatorDrawer {
public:
    static constexpr int maxPoint = 3;
    static constexpr int minPoint = 2;
    // A gap at or below 0 would place dots for ever; smaller gaps are raised to this.
    static constexpr float kMinDotGap = 0.02f;

    struct SegmentInfo {
        engine::Vector2 startPosition;
        engine::Vector2 endPosition;
        engine::Vector2 normal;
        float d1 = 0.0f;
        float d2 = 0.0f;
    };

    float dotMoveSpeed = 0.8f;  // units per second; set in the scene
    float firstDotOffset = 0.0f;
    float dotGap = 0.2f;
    int m_cachedDotSize = 30;
    int m_dotSortingOrder = 0;
    std::shared_ptr<engine::Sprite> m_dotSprite;  // set in the scene
    engine::Ref<engine::GameObject> dotRoot;      // set in the scene

    void StartDraw() override;
    void StopDraw() override;
    bool m_isDraw() const override { return _isDraw; }
    void OnRefresh(const ShooterIndicator& shooterIndicator) override;
    void SetColor(engine::Color color) override;

    float m_totalDistance() const { return _totalDistance; }
    int activePathCount() const { return _activePathCount; }
    // The distances along the line of the dots on it, nearest first.
    std::vector<float> DotDistances() const;
    void UpdatePath(const std::vector<engine::Vector2>& points, int count);
    void Draw();
    engine::Vector2 InterpolateByDistance(float d) const;

private:
    struct Dot {
        engine::Ref<engine::SpriteRenderer> renderer;
        float distance = 0.0f;
    };

    void Awake() override;
    engine::Routine DrawRoutine();
    void fillDotNode();
    void PlaceDot(float distance, bool atFront);
    void ReturnDot(Dot dot);
    Dot MakeDot();

    std::list<Dot> dotList;  // nearest first
    std::vector<Dot> dotPoolList;
    std::array<SegmentInfo, maxPoint> paths{};
    int _activePathCount = 0;
    float _totalDistance = 0.0f;
    bool _isDraw = false;
    engine::Color m_color = engine::Color::white();
    engine::RoutineHandle m_drawRoutine;
};

}  // namespace KelvoGame::Bubble::Play
