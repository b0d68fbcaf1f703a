#pragma once
#include <algorithm>
#include <functional>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace engine {

// A tween of one value read through a getter and written through a setter: float, Vector2, Vector3
// or Color (any type with a TweenMath). The value given at creation is the end value, or the change
// when relative, or the value to come from with From; speed-based tweens take it as units per second.
template <typename T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float durationOrSpeed)
        : TweenCore(kDefaultEase),
          m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_end(endValue),
          m_durationOrSpeed(std::max(durationOrSpeed, 0.0f)) {
        SetDuration(m_durationOrSpeed);
    }

    void From(bool relativeFrom) override {
        if (!IsActive() || started() || isFrom()) {
            Log::Warning("Tween From: only before the tween starts, and once");
            return;
        }
        const T current = m_getter();
        m_start = relativeFrom ? TweenMath<T>::Move(current, m_end, 1.0f) : m_end;
        m_end = current;
        SetRelative(false);
        MarkFrom();
        Show(m_start);
    }

    void Release() override {
        TweenCore::Release();
        m_getter = nullptr;
        m_setter = nullptr;
    }

protected:
    // The change from start to end; rotations pick their way round here.
    virtual T ChangeBetween(T start, T end) const { return TweenMath<T>::Change(start, end); }

private:
    void Startup() override {
        if (!isFrom()) m_start = m_getter();
        m_change = relative() ? m_end : ChangeBetween(m_start, m_end);
        if (speedBased())
            SetDuration(m_durationOrSpeed > 0.0f ? TweenMath<T>::Size(m_change) / m_durationOrSpeed : 0.0);
    }

    void Apply(int loop, float eased, bool) override {
        const float progress = loopType() == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
        Show(TweenMath<T>::Move(m_start, m_change, progress));
    }

    void Show(T value) { m_setter(snapping() ? TweenMath<T>::Snap(value) : value); }

    Getter m_getter;
    Setter m_setter;
    T m_end;
    T m_start{};
    T m_change{};
    float m_durationOrSpeed;
};

}  // namespace engine
