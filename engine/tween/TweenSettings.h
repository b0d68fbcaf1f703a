#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

// The settings every tween and sequence takes, chained: each returns the handle it was called on.
// Give them before the tween starts (its first update comes the frame after it was made).
template <typename Self>
class TweenSettings : public Tween {
public:
    // Seconds before the tween starts; its start values are read when the delay has passed.
    Self& SetDelay(float seconds) {
        if (m_core) m_core->SetDelay(seconds);
        return self();
    }
    // -1 loops for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (m_core) m_core->SetLoops(loops, type);
        return self();
    }
    // `overshootOrAmplitude` and `period` shape Back and Elastic eases (see EvaluateEase); a tween
    // runs OutQuad when given no ease, a sequence Linear (its tweens keep their own).
    Self& SetEase(Ease ease, float overshootOrAmplitude = -1.0f, float period = 0.0f) {
        if (m_core) m_core->SetEase(ease, overshootOrAmplitude, period);
        return self();
    }
    // True: runs on unscaled time, ignoring Time::timeScale.
    Self& SetUpdate(bool ignoreTimeScale) {
        if (m_core) m_core->SetIgnoreTimeScale(ignoreTimeScale);
        return self();
    }
    // Off: a completed tween stays alive (for Rewind, Restart) until killed.
    Self& SetAutoKill(bool autoKill = true) {
        if (m_core) m_core->SetAutoKill(autoKill);
        return self();
    }
    // A name for Tweens::KillId.
    Self& SetId(std::string id) {
        if (m_core) m_core->SetId(std::move(id));
        return self();
    }
    // What DOKill finds the tween by; a scene object target also ends the tween quietly when destroyed.
    // The shortcuts set it to what they animate.
    template <typename T>
    Self& SetTarget(T* target) {
        if (m_core) m_core->SetTarget(TweenTarget::Of(target));
        return self();
    }

    // When the delay has passed, once.
    Self& OnStart(std::function<void()> callback) {
        if (m_core) m_core->SetOnStart(std::move(callback));
        return self();
    }
    // After every update that moved it, the last one included.
    Self& OnUpdate(std::function<void()> callback) {
        if (m_core) m_core->SetOnUpdate(std::move(callback));
        return self();
    }
    // At the end of the last loop.
    Self& OnComplete(std::function<void()> callback) {
        if (m_core) m_core->SetOnComplete(std::move(callback));
        return self();
    }
    // When killed, by any cause but the death of its target.
    Self& OnKill(std::function<void()> callback) {
        if (m_core) m_core->SetOnKill(std::move(callback));
        return self();
    }

    // The controls that make sense while setting up, chained: `...OnUpdate(f).Pause()`.
    Self& Play() {
        Tween::Play();
        return self();
    }
    Self& Pause() {
        Tween::Pause();
        return self();
    }

protected:
    TweenSettings() = default;
    explicit TweenSettings(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
