#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tweener.h"

// Tween shortcuts for transforms: position (world or local, whole or one axis), scale, rotation,
// paths and punches. Each tween has the transform as its target, so DOKill(transform) stops it and it
// ends quietly when the transform's object is destroyed. A null transform logs an error and gives an
// empty handle.
//
//     DOLocalMove(m_translate.get(), Vector3{0, d, 0}, moveSpeed)
//         .SetRelative().SetSpeedBased().SetEase(Ease::Linear).SetDelay(delay);
//     DOLocalRotate(m_rotatingPart.get(), Vector3::zero(), 0.2f);
//     DOPunchScale(transform(), Vector3{0.2f, 0.2f, 0}, 0.5f, 4, 0.5f).SetUpdate(true);

namespace engine {

Tweener DOMove(Transform* transform, Vector3 endValue, float duration);
Tweener DOMoveX(Transform* transform, float endValue, float duration);
Tweener DOMoveY(Transform* transform, float endValue, float duration);
Tweener DOLocalMove(Transform* transform, Vector3 endValue, float duration);
Tweener DOLocalMoveX(Transform* transform, float endValue, float duration);
Tweener DOLocalMoveY(Transform* transform, float endValue, float duration);

// Local scale; the float form scales all three axes alike.
Tweener DOScale(Transform* transform, Vector3 endValue, float duration);
Tweener DOScale(Transform* transform, float endValue, float duration);
Tweener DOScaleX(Transform* transform, float endValue, float duration);
Tweener DOScaleY(Transform* transform, float endValue, float duration);

// World or local rotation towards Euler angles in degrees.
Tweener DORotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Transform* transform, Vector3 endEuler, float duration,
                      RotateMode mode = RotateMode::Fast);

// From the position where the transform stands when the tween starts, through the waypoints (world
// or local). `resolution`: chords per curve segment for measuring the path.
Tweener DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
               PathType type = PathType::Linear, int resolution = 10);
Tweener DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                    PathType type = PathType::Linear, int resolution = 10);

// Punches of the local position, local scale and local rotation (Euler degrees): see PunchTween.
Tweener DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f, bool snapping = false);
Tweener DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
Tweener DOPunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f);

}  // namespace engine
