/*
 * Moves the world map under a fixed view by dragging, gliding and springing back, and keeps the
 * map's record of its visible part up to date. Init measures the view from the camera, so the
 * camera must have its final size by then. Drag events place the map directly, while LateUpdate
 * measures the drag's speed and, once the drag ends, uses it to carry the map on. The view and map
 * boxes are kept in the same coordinates, those of the scroller's parent, and the map box is a
 * cached value that is refreshed before use.
 */
#include "ui/map/MapScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/map/MapContent.h"
#include "ui/map/MapManager.h"
#include "ui/scroll/CustomScrollRect.h"
#include "ui/scroll/ScrollMotion.h"

namespace KelvoGame {
namespace {

using engine::Bounds;
using engine::PointerEventData;
using engine::Vector2;
using engine::Vector3;

float& At(Vector3& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Of(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

bool IsLeft(const PointerEventData& data) {
    return data.button == PointerEventData::InputButton::Left;
}

// The world point under the pointer, through the camera that sees what it is over.
Vector3 WorldPointOf(const PointerEventData& data, const engine::Camera* camera) {
    if (!camera) return Vector3::zero();
    return camera->ScreenToWorldPoint({data.position.x, data.position.y, 0.0f});
}

}  // namespace

void MapScroller::Init(MapManager* mapManager) {
    engine::Camera* camera = mapManager ? mapManager->m_worldCamera.get() : nullptr;
    if (!camera) {
        engine::Log::Error("MapScroller: '", name(), "' has no map camera to take its view from");
        return;
    }
    const float height = 2.0f * camera->orthographicSize();
    const float width = height * camera->aspect();
    auto* collider = gameObject()->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({width, height});
    // Placed at the scroller's own local position, which is also what GetBounds adds to the map's
    // box; the two can be compared only because of this.
    m_viewBounds = Bounds(transform()->localPosition(), {width, height, 1.0f});
}

bool MapScroller::MapReady() const {
    return m_mapContent != nullptr;
}

// Reads the map without a check, so callers test MapReady first.
Bounds MapScroller::GetBounds() const {
    Bounds bounds = m_mapContent->GetLocalBounds();
    bounds.center += transform()->localPosition();
    return bounds;
}

// The correction that would bring the map back into view if it were moved by delta from where
// m_contentBounds has it; that box must be current.
Vector3 MapScroller::CalculateOffset(Vector3 delta) const {
    const Vector2 offset = ScrollMotion::OffsetIntoView(m_contentBounds, m_viewBounds, {delta.x, delta.y},
                                                        m_horizontal, m_vertical);
    return {offset.x, offset.y, 0.0f};
}

void MapScroller::OnInitializePotentialDrag(const PointerEventData&) {
    m_velocity = Vector2::zero();  // a touch stops a glide
}

void MapScroller::OnBeginDrag(const PointerEventData& data) {
    if (!IsLeft(data) || !MapReady()) return;
    m_contentBounds = GetBounds();
    // Pointer and map positions are both kept from the start of the drag. OnDrag works from this
    // pair and not from the last frame, so the rubber band's pull does not add up over a long
    // drag.
    m_pointerStartLocalCursor = WorldPointOf(data, data.enterEventCamera());
    m_contentStartPosition = m_mapContent->transform()->localPosition();
    m_dragging = true;
}

void MapScroller::OnEndDrag(const PointerEventData& data) {
    if (IsLeft(data)) m_dragging = false;
}

void MapScroller::OnDrag(const PointerEventData& data) {
    if (!IsLeft(data) || !MapReady() || !m_dragging) return;
    m_contentBounds = GetBounds();
    const engine::Camera* camera =
        data.enterEventCamera() ? data.enterEventCamera() : data.pressEventCamera();
    // The wanted position, as if the map followed the pointer freely; the offset below is how far
    // that overshoots the map's ends.
    Vector3 position = m_contentStartPosition + (WorldPointOf(data, camera) - m_pointerStartLocalCursor);
    const Vector3 offset = CalculateOffset(position - m_mapContent->transform()->localPosition());
    position.x += offset.x;
    // The full correction has just been applied; taking the rubber amount off again leaves the map
    // slightly past its edge.
    if (offset.x != 0.0f) position.x -= CustomScrollRect::RubberDelta(offset.x, m_viewBounds.size().x);
    position.y += offset.y;
    if (offset.y != 0.0f) {
        // Pulled down past the top end the top allowance holds, past the bottom end the bottom one;
        // the band stops giving at twice the allowance.
        const float allowance = offset.y > 0.0f ? m_mapContent->m_topOffset : m_mapContent->m_bottomOffset;
        // With an allowance of 1, an overshoot of 3 counts as 2, so pulling further moves the map
        // no more. An allowance of 0 makes that end rigid during a drag.
        position.y -= CustomScrollRect::RubberDelta(std::clamp(offset.y, -2.0f * allowance, 2.0f * allowance),
                                                    m_viewBounds.size().y);
    }
    SetContentPosition({position.x, position.y});
}

void MapScroller::SetContentPosition(Vector2 position) {
    const Vector3 current = m_mapContent->transform()->localPosition();
    const float x = m_horizontal ? position.x : current.x;
    const float y = m_vertical ? position.y : current.y;
    // An axis that may not scroll keeps its current value, so a move along that axis alone ends
    // here and leaves the boxes as they are.
    if (Vector2{x, y} == Vector2{current.x, current.y}) return;
    m_mapContent->transform()->SetLocalPosition({x, y, 0.0f});
    m_contentBounds = GetBounds();
    UpdateContentVisibleBounds();
}

// Overlap of map and view, measured from the map's bottom-left corner. With the map from y -10 to
// 20 and the view from -4.5 to 4.5, the visible part runs from 5.5 to 14.5. It reads
// m_contentBounds, so that has to be refreshed after a move and before this call.
void MapScroller::UpdateContentVisibleBounds() {
    const Vector3 origin = m_contentBounds.min();
    const Vector3 mapMin = m_contentBounds.min() - origin;
    const Vector3 mapMax = m_contentBounds.max() - origin;
    const Vector3 viewMin = m_viewBounds.min() - origin;
    const Vector3 viewMax = m_viewBounds.max() - origin;
    const Vector3 a{std::max(mapMin.x, viewMin.x), std::max(mapMin.y, viewMin.y), 0.0f};
    const Vector3 b{std::min(mapMax.x, viewMax.x), std::min(mapMax.y, viewMax.y), 0.0f};
    Bounds visible(a, Vector3::zero());
    visible.Encapsulate(b);
    m_mapContent->m_visibleBounds = visible;
}

void MapScroller::LateUpdate() {
    if (!MapReady()) return;
    const float dt = engine::Time::unscaledDeltaTime();
    m_contentBounds = GetBounds();
    const Vector3 offset3 = CalculateOffset(Vector3::zero());
    const Vector2 offset{offset3.x, offset3.y};
    const Vector3 local = m_mapContent->transform()->localPosition();
    if (!m_dragging && (offset != Vector2::zero() || m_velocity != Vector2::zero())) {
        // The map's ends are always elastic.
        const Vector2 position{ScrollMotion::Release(local.x, offset.x, m_velocity.x, offset.x != 0.0f,
                                                     m_inertia, m_elasticity, m_decelerationRate, dt),
                               ScrollMotion::Release(local.y, offset.y, m_velocity.y, offset.y != 0.0f,
                                                     m_inertia, m_elasticity, m_decelerationRate, dt)};
        // Tested again after both axes have been released; with no velocity left the computed
        // position is dropped.
        if (m_velocity != Vector2::zero()) SetContentPosition(position);
    }
    if (m_dragging && m_inertia) {
        // m_prevPosition still holds the position from the last pass here. Saving the new one
        // before this point would make every drag measure as no movement, and the map would not
        // glide on release.
        const Vector3 moved = m_mapContent->transform()->localPosition() - m_prevPosition;
        m_velocity = ScrollMotion::DragVelocity(m_velocity, {moved.x, moved.y}, dt, engine::Mathf::Infinity);
    }
    if (!(m_viewBounds == m_prevViewBounds) || !(m_contentBounds == m_prevContentBounds) ||
        !(m_mapContent->transform()->localPosition() == m_prevPosition)) {
        m_prevPosition = m_mapContent->transform()->localPosition();
        m_prevViewBounds = m_viewBounds;
        m_prevContentBounds = m_contentBounds;
    }
}

Vector2 MapScroller::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void MapScroller::SetNormalizedPosition(Vector2 value) {
    // The axes are set one after the other, and each call measures the map afresh, so the second
    // sees the first one's move.
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

float MapScroller::NormalizedPosition(int axis) {
    if (!MapReady()) return 0.0f;
    m_contentBounds = GetBounds();
    return ScrollMotion::NormalizedPosition(m_contentBounds, m_viewBounds, axis);
}

// Moves the map at once on one axis, whether or not that axis may be dragged.
void MapScroller::SetNormalizedPosition(float value, int axis) {
    if (!MapReady()) return;
    m_contentBounds = GetBounds();
    // The value is a share of the whole map's length, limited to the part that does not fit the
    // view. For a map of 30 and a view of 9, hidden is 21: a value of 0.5 shifts by 15, and 0.9
    // gives 27, cut to 21. The clamp needs hidden to be at least zero, hence the separate case
    // below.
    const float mapSize = Of(m_contentBounds.size(), axis);
    const float hidden = mapSize - Of(m_viewBounds.size(), axis);
    // A map shorter than the view has no hidden length: its top edge goes to the view's top edge.
    const float shift = hidden < 0.0f ? hidden : std::clamp(mapSize * value, 0.0f, hidden);
    Vector3 local = m_mapContent->transform()->localPosition();
    // Puts the map's lower edge at the view's lower edge less the shift. The last two terms turn
    // that edge into a local position, as the map's origin need not lie on its edge: across x it
    // is half a width away.
    const float moved =
        Of(m_viewBounds.min(), axis) - shift + Of(local, axis) - Of(m_contentBounds.min(), axis);
    // A move too small to see is skipped, and any glide then goes on undisturbed; a real move
    // stops the glide on this axis so that it cannot carry the map away from the position just
    // set.
    if (std::fabs(Of(local, axis) - moved) <= 0.0001f) return;
    At(local, axis) = moved;
    m_mapContent->transform()->SetLocalPosition(local);
    (axis == 0 ? m_velocity.x : m_velocity.y) = 0.0f;
    m_contentBounds = GetBounds();
    UpdateContentVisibleBounds();
}

}  // namespace KelvoGame
