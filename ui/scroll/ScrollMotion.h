#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

// The movement model the scroll views and the world map share: the offset that measures how far a
// content is out of its view, the motion after a release, and the speed a drag gives it.
namespace KelvoGame::ScrollMotion {

// How far the content box, moved by `delta`, would have to move back to lie in the view box's range
// on the allowed axes; horizontally the left edge is tested first, vertically the top edge.
engine::Vector2 OffsetIntoView(const engine::Bounds& content, const engine::Bounds& view,
                               engine::Vector2 delta, bool horizontal, bool vertical);

// Where the view is along `axis` (0 x, 1 y), as a part of the content's hidden length: 0 with their
// low edges together, 1 with their high edges. A content no larger than the view has no hidden
// length: 1 when the view's low edge is past the content's, else 0.
float NormalizedPosition(const engine::Bounds& content, const engine::Bounds& view, int axis);

// One axis after a release, from `position`: with `spring`, a critically damped spring of
// `elasticity` seconds towards position + offset; else, with `inertia`, a glide whose speed keeps
// `decelerationRate` of itself a second and stops below 1 unit a second; else no motion. `speed`
// carries the axis's speed from frame to frame. Gives the new position.
float Release(float position, float offset, float& speed, bool spring, bool inertia, float elasticity,
              float decelerationRate, float dt);

// The speed a drag gives the content: the move of this frame over its time, at most `maxSpeed` long,
// smoothed into `velocity` over about a tenth of a second. A frame of no time changes nothing.
engine::Vector2 DragVelocity(engine::Vector2 velocity, engine::Vector2 moved, float dt, float maxSpeed);

}  // namespace KelvoGame::ScrollMotion
