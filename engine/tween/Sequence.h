#pragma once
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

// A timeline of tweens and callbacks, made with Tweens::NewSequence() and built before it starts:
//
//     Tweens::NewSequence()
//         .Append(DOLocalPath(graphic, points, 1.5f, PathType::CatmullRom))
//         .Join(DOScale(graphic, 0.1f, 1.5f))
//         .AppendInterval(0.2f)
//         .AppendCallback([this] { OnAbsorbed(); })
//         .SetEase(Ease::OutSine);
//
// A tween added is owned by the sequence from then on: its own controls no longer act, its callbacks
// still run, and it reads its start values when the sequence reaches it. Set a tween up (delay,
// loops) before adding it. Callbacks and tweens due at the same time run in the order they were added.
// Loops of a sequence restart or yoyo (Incremental counts as Restart).
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : TweenSettings(std::move(core)) {}

    // At the end of the timeline so far.
    Sequence& Append(const Tween& tween) {
        if (SequenceCore* s = sequence()) s->Append(tween.m_core);
        return *this;
    }
    // At the same time as the tween added last.
    Sequence& Join(const Tween& tween) {
        if (SequenceCore* s = sequence()) s->Join(tween.m_core);
        return *this;
    }
    // At `atPosition` seconds from the start, whatever comes before.
    Sequence& Insert(float atPosition, const Tween& tween) {
        if (SequenceCore* s = sequence()) s->Insert(atPosition, tween.m_core);
        return *this;
    }
    Sequence& AppendInterval(float seconds) {
        if (SequenceCore* s = sequence()) s->AppendInterval(seconds);
        return *this;
    }
    Sequence& AppendCallback(std::function<void()> callback) {
        if (SequenceCore* s = sequence()) s->AppendCallback(std::move(callback));
        return *this;
    }
    Sequence& InsertCallback(float atPosition, std::function<void()> callback) {
        if (SequenceCore* s = sequence()) s->InsertCallback(atPosition, std::move(callback));
        return *this;
    }

private:
    SequenceCore* sequence() const { return static_cast<SequenceCore*>(m_core.get()); }
};

}  // namespace engine
