#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenBlocks.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Making tweens and sequences, and killing them by target or id. The tweens of transforms, colours,
// alphas and anchored positions have shortcuts (TransformTweens.h, TargetTweens.h):
//
//     DOMove(transform(), target, 1.0f).OnComplete([this] { OnAnimationComplete(); });
//     m_pulse = Tweens::Float(0.8f, 0.48f, 1.0f, [this](float s) { OnPulse(s); })
//                   .SetLoops(-1, LoopType::Yoyo).SetDelay(0.5f).Pause();
//     DOKill(m_glow.get(), true);  // complete, then kill, every tween of the renderer
//
// A tween starts playing by itself; its first update comes in the frame after it was made. Without a
// tween manager in the world the calls log an error and hand back empty handles that do nothing.
class Tweens {
public:
    // A tween of any value (float, Vector2, Vector3, Color) through a getter and a setter.
    template <typename T>
    static Tweener To(std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return Tweener(Make<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
    }
    // A rotation through a getter and setter of quaternions, towards Euler angles in degrees.
    static Tweener To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                      Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    // A float from `from` to `to` handed to `onValue` on every update; it animates nothing else.
    static Tweener Float(float from, float to, float duration, std::function<void(float)> onValue);
    static Sequence NewSequence();

    // Every tween of the target, and every sequence holding one, is killed (completed first when asked);
    // the number killed.
    template <typename T>
    static int Kill(T* target, bool complete = false) {
        TweenManager* manager = TweenManager::Find();
        return manager ? manager->KillTarget(TweenTarget::IdOf(target), complete) : 0;
    }
    static int KillId(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    template <typename T>
    static bool IsTweening(T* target) {
        TweenManager* manager = TweenManager::Find();
        return manager && manager->IsTweening(TweenTarget::IdOf(target));
    }

    // Registers a new tween of kind `Core` with the world's manager; for shortcuts.
    template <typename Core, typename... Args>
    static std::shared_ptr<Core> Make(Args&&... args) {
        TweenManager* manager = TweenManager::Find();
        if (!manager) return nullptr;
        auto tween = std::allocate_shared<Core>(TweenAllocator<Core>{}, std::forward<Args>(args)...);
        manager->Add(tween);
        return tween;
    }
};

// Kills every tween of `target`, completing each first when asked: DOKill(transform(), true).
template <typename T>
int DOKill(T* target, bool complete = false) {
    return Tweens::Kill(target, complete);
}

}  // namespace engine
