/*
 * Builds rotation and float tweens from getter and setter pairs, and forwards kills to the world's
 * tween manager, returning 0 when there is none. Rotations are tweened as Euler angles, with
 * quaternions converted on reading and writing.
 */
#include "engine/tween/Tweens.h"

namespace engine {

Tweener Tweens::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                   Vector3 endEuler, float duration, RotateMode mode) {
    return Tweener(
        Make<RotationTween>([get = std::move(getter)] { return get().eulerAngles(); },
                            [set = std::move(setter)](Vector3 euler) { set(Quaternion::Euler(euler)); },
                            endEuler, duration, mode));
}

Tweener Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // The value lives in the tween itself, shared by its getter and setter.
    auto value = std::make_shared<float>(from);
    // Both lambdas own the shared value, so it outlives this call. The getter supplies the start:
    // Float(2, 5, ...) reads 2 when the tween starts.
    return To<float>([value] { return *value; },
                     [value, onValue = std::move(onValue)](float v) {
                         *value = v;
                         // An empty callback is allowed; the value still advances.
                         if (onValue) onValue(v);
                     },
                     to, duration);
}

Sequence Tweens::NewSequence() {
    return Sequence(Make<SequenceCore>());
}

int Tweens::KillId(std::string_view id, bool complete) {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->KillId(id, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->KillAll(complete) : 0;
}

}  // namespace engine
