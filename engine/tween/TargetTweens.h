#pragma once
#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Log.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

// Tween shortcuts for anything with a colour, an alpha or an anchored position: sprite renderers,
// texts, images, canvas groups and rect transforms plug in by offering the members below, whatever
// their class. As with the transform shortcuts, the target is the object animated and a null target
// logs an error and gives an empty handle.
//
//     DOFade(m_canvasGroup.get(), 0.0f, 0.3f);                 // alpha() / SetAlpha(float)
//     DOColor(m_halo.get(), Color{c.r, c.g, c.b, a}, fadeIn);  // color() / SetColor(Color)
//     DOAnchorPosY(m_root.get(), 0.0f, 0.6f).SetEase(Ease::OutBounce).SetDelay(delay);

namespace engine {

template <typename T>
concept ColorTweenable = requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

template <typename T>
concept AlphaTweenable = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

// Anything DOFade can fade: an alpha of its own, else the alpha of its colour.
template <typename T>
concept FadeTweenable = AlphaTweenable<T> || ColorTweenable<T>;

template <typename T>
concept AnchoredTweenable = requires(T& t, Vector2 p) {
    { t.anchoredPosition() } -> std::convertible_to<Vector2>;
    t.SetAnchoredPosition(p);
};

template <typename T>
concept Anchored3DTweenable = requires(T& t, Vector3 p) {
    { t.anchoredPosition3D() } -> std::convertible_to<Vector3>;
    t.SetAnchoredPosition3D(p);
};

namespace tween_shortcut {

template <typename T>
bool Usable(const char* shortcut, const T* target) {
    if (!target) Log::Error(shortcut, ": the target is null");
    return target != nullptr;
}

template <typename V, typename T, typename Get, typename Set>
Tweener ValueOf(const char* shortcut, T* target, Get get, Set set, V endValue, float duration) {
    if (!Usable(shortcut, target)) return {};
    return Tweens::To<V>([target, get] { return get(*target); }, [target, set](V v) { set(*target, v); },
                         endValue, duration)
        .SetTarget(target);
}

}  // namespace tween_shortcut

template <ColorTweenable T>
Tweener DOColor(T* target, Color endValue, float duration) {
    return tween_shortcut::ValueOf<Color>(
        "DOColor", target, [](T& t) { return Color(t.color()); }, [](T& t, Color c) { t.SetColor(c); },
        endValue, duration);
}

// The alpha of a canvas group (alpha()), else the alpha of the colour, its other channels left free.
template <FadeTweenable T>
Tweener DOFade(T* target, float endAlpha, float duration) {
    if constexpr (AlphaTweenable<T>) {
        return tween_shortcut::ValueOf<float>(
            "DOFade", target, [](T& t) { return static_cast<float>(t.alpha()); },
            [](T& t, float a) { t.SetAlpha(a); }, endAlpha, duration);
    } else {
        return tween_shortcut::ValueOf<float>(
            "DOFade", target, [](T& t) { return Color(t.color()).a; },
            [](T& t, float a) {
                Color c = t.color();
                c.a = a;
                t.SetColor(c);
            },
            endAlpha, duration);
    }
}

template <AnchoredTweenable T>
Tweener DOAnchorPos(T* target, Vector2 endValue, float duration, bool snapping = false) {
    return tween_shortcut::ValueOf<Vector2>(
               "DOAnchorPos", target, [](T& t) { return Vector2(t.anchoredPosition()); },
               [](T& t, Vector2 p) { t.SetAnchoredPosition(p); }, endValue, duration)
        .SetSnapping(snapping);
}

template <AnchoredTweenable T>
Tweener DOAnchorPosX(T* target, float endValue, float duration, bool snapping = false) {
    return tween_shortcut::ValueOf<float>(
               "DOAnchorPosX", target, [](T& t) { return Vector2(t.anchoredPosition()).x; },
               [](T& t, float x) {
                   t.SetAnchoredPosition(Vector2{x, Vector2(t.anchoredPosition()).y});
               },
               endValue, duration)
        .SetSnapping(snapping);
}

template <AnchoredTweenable T>
Tweener DOAnchorPosY(T* target, float endValue, float duration, bool snapping = false) {
    return tween_shortcut::ValueOf<float>(
               "DOAnchorPosY", target, [](T& t) { return Vector2(t.anchoredPosition()).y; },
               [](T& t, float y) {
                   t.SetAnchoredPosition(Vector2{Vector2(t.anchoredPosition()).x, y});
               },
               endValue, duration)
        .SetSnapping(snapping);
}

template <Anchored3DTweenable T>
Tweener DOAnchorPos3D(T* target, Vector3 endValue, float duration, bool snapping = false) {
    return tween_shortcut::ValueOf<Vector3>(
               "DOAnchorPos3D", target, [](T& t) { return Vector3(t.anchoredPosition3D()); },
               [](T& t, Vector3 p) { t.SetAnchoredPosition3D(p); }, endValue, duration)
        .SetSnapping(snapping);
}

// A punch of the anchored position: see PunchTween.
template <AnchoredTweenable T>
Tweener DOPunchAnchorPos(T* target, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                         bool snapping = false) {
    if (!tween_shortcut::Usable("DOPunchAnchorPos", target)) return {};
    return Tweener(Tweens::Make<PunchTween>([target] { return Vector3(Vector2(target->anchoredPosition())); },
                                            [target](Vector3 p) { target->SetAnchoredPosition(Vector2(p)); },
                                            Vector3(punch), duration, vibrato, elasticity))
        .SetTarget(target)
        .SetSnapping(snapping);
}

}  // namespace engine
