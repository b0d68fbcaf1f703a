#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

class MapContent;
class MapManager;

// Drags the world map up and down under the finger, as the UI scroll view does its content but in
// world space: the map follows the finger 1:1, is pulled past an end against a rubber band (at most
// as far as the map's allowance for that end lets), springs back and glides on after a release.
// The map is a child of this object, and this object sits where the camera looks; a box collider
// over the whole screen brings every touch on the map here. After every move it publishes the part
// of the map on screen for the streamed background and the range triggers.
class MapScroller : public engine::Behaviour,
                    public engine::IInitializePotentialDragHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IScrollHandler {
public:
    engine::Ref<MapContent> m_mapContent;
    // The camera's view in this object's parent's coordinates, fixed by Init; read-only for others.
    engine::Bounds m_viewBounds;

    float elasticity() const { return m_elasticity; }
    void SetElasticity(float elasticity) { m_elasticity = elasticity; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    engine::Vector2 velocity() const { return m_velocity; }
    void SetVelocity(engine::Vector2 velocity) { m_velocity = velocity; }

    // Adds the screen-wide collider and fixes the view box from the manager's camera.
    void Init(MapManager* mapManager);
    // The map's box in this object's parent's coordinates.
    engine::Bounds GetBounds() const;

    // Read: the view's lower edge as a fraction of the hidden length of the map. Set: the view's
    // lower edge `value` of the whole map height above the map's bottom, cut to the hidden length.
    // (The level select focuses a level with the setter and never reads back.)
    engine::Vector2 normalizedPosition();
    void SetNormalizedPosition(engine::Vector2 value);
    float horizontalNormalizedPosition() { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void SetNormalizedPosition(float value, int axis);

    void OnInitializePotentialDrag(const engine::PointerEventData& data) override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnScroll(const engine::PointerEventData&) override {}  // the map ignores the wheel

protected:
    virtual engine::Vector3 CalculateOffset(engine::Vector3 delta) const;
    virtual void SetContentPosition(engine::Vector2 position);

private:
    void LateUpdate() override;
    void UpdateContentVisibleBounds();
    float NormalizedPosition(int axis);
    bool MapReady() const;

    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    bool m_horizontal = true;
    bool m_vertical = true;
    engine::Bounds m_contentBounds;
    engine::Vector3 m_prevPosition;
    engine::Bounds m_prevViewBounds;
    engine::Bounds m_prevContentBounds;
    bool m_dragging = false;
    engine::Vector3 m_pointerStartLocalCursor;
    engine::Vector3 m_contentStartPosition;
    engine::Vector2 m_velocity;
};

}  // namespace KelvoGame
