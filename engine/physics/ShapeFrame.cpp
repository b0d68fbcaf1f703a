/*
 * Takes the collider's origin and unit axes through its transform, then expresses them in the
 * body's frame.
 */
#include "engine/physics/ShapeFrame.h"

#include "engine/physics/BodyPose.h"
#include "engine/scene/Transform.h"

namespace engine {

ShapeFrame ShapeFrame::Of(const Transform& collider, const BodyPose& body) {
    Vector3 origin = Vector3::zero();
    Vector3 axisX = Vector3::right();
    Vector3 axisY = Vector3::up();
    collider.TransformPointAndVectors(origin, axisX, axisY);
    b2Rot turn(body.angle);
    // Only the origin is offset by the body's position; axes are directions, which translation
    // must not change.
    return {b2MulT(turn, b2Vec2(origin.x, origin.y) - body.position), b2MulT(turn, b2Vec2(axisX.x, axisX.y)),
            b2MulT(turn, b2Vec2(axisY.x, axisY.y))};
}

}  // namespace engine
