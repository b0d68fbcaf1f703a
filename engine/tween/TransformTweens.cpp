/*
 * Offers one-call shortcuts that animate a transform's position, rotation or scale. Each public
 * function picks a getter and setter pair and passes it, with its own name for the log, to one of
 * a few private templates, directly or through an overload. The template checks the transform,
 * wraps the pair in lambdas, creates the tween and sets the transform as its target. Nothing is
 * read from the transform here beyond the null check; the lambdas do that when the tween calls
 * them.
 */
#include "engine/tween/TransformTweens.h"

#include <utility>

#include "engine/runtime/Log.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The callers return an empty handle when this is false, so no tween is created and no lambda
// captures a null pointer.
bool Usable(const char* shortcut, const Transform* transform) {
    if (!transform) Log::Error(shortcut, ": the transform is null");
    return transform != nullptr;
}

// The getter and setter capture the transform itself: the tween never calls them once its target is gone.
template <typename T, typename Get, typename Set>
Tweener ValueOf(const char* shortcut, Transform* t, Get get, Set set, T endValue, float duration) {
    // `get` and `set` are pointers to member functions, hence the `->*` calls below, and T follows
    // from the type of the end value.
    if (!Usable(shortcut, t)) return {};
    return Tweens::To<T>([t, get] { return (t->*get)(); }, [t, set](T v) { (t->*set)(v); }, endValue,
                         duration)
        .SetTarget(t);
}

// One axis of a vector property; the other axes stay free for other tweens.
template <typename Get, typename Set>
Tweener AxisOf(const char* shortcut, Transform* t, Get get, Set set, float Vector3::*axis, float endValue,
               float duration) {
    if (!Usable(shortcut, t)) return {};
    return Tweens::To<float>([t, get, axis] { return (t->*get)().*axis; },
                             [t, get, set, axis](float v) {
                                 // The vector is read afresh at each step and only one component
                                 // replaced. With x driven to 5 and the position at (1, 2, 3), (5,
                                 // 2, 3) is written, and a y that another tween has just changed
                                 // is kept.
                                 Vector3 value = (t->*get)();
                                 value.*axis = v;
                                 (t->*set)(value);
                             },
                             endValue, duration)
        .SetTarget(t);
}

// The transform is read and written as a quaternion while the end is given in Euler degrees. From
// 0 to 270 on one axis, Fast turns 90 degrees backwards and FastBeyond360 turns the full 270.
template <typename Get, typename Set>
Tweener RotationOf(const char* shortcut, Transform* t, Get get, Set set, Vector3 endEuler, float duration,
                   RotateMode mode) {
    if (!Usable(shortcut, t)) return {};
    return Tweens::To([t, get] { return (t->*get)(); }, [t, set](Quaternion q) { (t->*set)(q); }, endEuler,
                      duration, mode)
        .SetTarget(t);
}

template <typename Get, typename Set>
Tweener PathOf(const char* shortcut, Transform* t, Get get, Set set, std::vector<Vector3> waypoints,
               float duration, PathType type, int resolution) {
    if (!Usable(shortcut, t)) return {};
    // The path begins at whatever `get` returns when the tween starts, not at the position held
    // when this is called.
    return Tweener(Tweens::Make<PathTween>([t, get] { return (t->*get)(); },
                                           [t, set](Vector3 v) { (t->*set)(v); }, std::move(waypoints),
                                           duration, type, resolution))
        .SetTarget(t);
}

// A punch takes its home value when it starts and writes home plus offset. A second punch started
// on the same property in mid-swing therefore takes the displaced value as its home and ends
// there.
template <typename Get, typename Set>
Tweener PunchOf(const char* shortcut, Transform* t, Get get, Set set, Vector3 punch, float duration,
                int vibrato, float elasticity) {
    if (!Usable(shortcut, t)) return {};
    return Tweener(Tweens::Make<PunchTween>([t, get] { return (t->*get)(); },
                                            [t, set](Vector3 v) { (t->*set)(v); }, punch, duration, vibrato,
                                            elasticity))
        .SetTarget(t);
}

}  // namespace

Tweener DOMove(Transform* transform, Vector3 endValue, float duration) {
    // Writes the whole vector, so it overrides a DOMoveX or DOMoveY running on the same transform;
    // those two can run side by side.
    return ValueOf("DOMove", transform, &Transform::position, &Transform::SetPosition, endValue, duration);
}

Tweener DOMoveX(Transform* transform, float endValue, float duration) {
    return AxisOf("DOMoveX", transform, &Transform::position, &Transform::SetPosition, &Vector3::x, endValue,
                  duration);
}

Tweener DOMoveY(Transform* transform, float endValue, float duration) {
    return AxisOf("DOMoveY", transform, &Transform::position, &Transform::SetPosition, &Vector3::y, endValue,
                  duration);
}

Tweener DOLocalMove(Transform* transform, Vector3 endValue, float duration) {
    return ValueOf("DOLocalMove", transform, &Transform::localPosition, &Transform::SetLocalPosition,
                   endValue, duration);
}

Tweener DOLocalMoveX(Transform* transform, float endValue, float duration) {
    return AxisOf("DOLocalMoveX", transform, &Transform::localPosition, &Transform::SetLocalPosition,
                  &Vector3::x, endValue, duration);
}

Tweener DOLocalMoveY(Transform* transform, float endValue, float duration) {
    return AxisOf("DOLocalMoveY", transform, &Transform::localPosition, &Transform::SetLocalPosition,
                  &Vector3::y, endValue, duration);
}

Tweener DOScale(Transform* transform, Vector3 endValue, float duration) {
    return ValueOf("DOScale", transform, &Transform::localScale, &Transform::SetLocalScale, endValue,
                   duration);
}

Tweener DOScale(Transform* transform, float endValue, float duration) {
    // All three axes end at the same value, so a scale of (2, 1, 1) sent to 0.5 ends at (0.5, 0.5,
    // 0.5) and loses its proportions. The null check happens in the overload called.
    return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

Tweener DOScaleX(Transform* transform, float endValue, float duration) {
    return AxisOf("DOScaleX", transform, &Transform::localScale, &Transform::SetLocalScale, &Vector3::x,
                  endValue, duration);
}

Tweener DOScaleY(Transform* transform, float endValue, float duration) {
    return AxisOf("DOScaleY", transform, &Transform::localScale, &Transform::SetLocalScale, &Vector3::y,
                  endValue, duration);
}

Tweener DORotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotationOf("DORotate", transform, &Transform::rotation, &Transform::SetRotation, endEuler,
                      duration, mode);
}

Tweener DOLocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotationOf("DOLocalRotate", transform, &Transform::localRotation, &Transform::SetLocalRotation,
                      endEuler, duration, mode);
}

Tweener DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
               int resolution) {
    // `resolution` matters only to a CatmullRom path; a Linear one measures its straight segments
    // directly.
    return PathOf("DOPath", transform, &Transform::position, &Transform::SetPosition, std::move(waypoints),
                  duration, type, resolution);
}

Tweener DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
                    int resolution) {
    // Start and waypoints are both in the space of `localPosition`, so points meant for DOPath do
    // not carry over unless the two spaces coincide.
    return PathOf("DOLocalPath", transform, &Transform::localPosition, &Transform::SetLocalPosition,
                  std::move(waypoints), duration, type, resolution);
}

Tweener DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity,
                        bool snapping) {
    // Works on the local position. With a vibrato of 1, an elasticity of 1 and a duration of 0.6,
    // a punch of 10 reaches +10 at 0.2 seconds, -5 at 0.4 and home at 0.6. Snapping applies to the
    // start plus the offset, not to the offset alone.
    return PunchOf("DOPunchPosition", transform, &Transform::localPosition, &Transform::SetLocalPosition,
                   punch, duration, vibrato, elasticity)
        .SetSnapping(snapping);
}

Tweener DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The punch is added to the scale, not multiplied: a scale of 1 punched by 0.2 peaks at 1.2.
    return PunchOf("DOPunchScale", transform, &Transform::localScale, &Transform::SetLocalScale, punch,
                   duration, vibrato, elasticity);
}

Tweener DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Uses Euler angles rather than a quaternion, so the punch is plain degrees added per axis and
    // an angle above 180 is not shortened to the near way round.
    return PunchOf("DOPunchRotation", transform, &Transform::localEulerAngles,
                   &Transform::SetLocalEulerAngles, punch, duration, vibrato, elasticity);
}

}  // namespace engine
