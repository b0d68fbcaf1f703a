/*
 * Lays tweens and callbacks out on a sorted timeline, then plays that timeline forwards or
 * backwards. Building calls check that the sequence may still change, take ownership of the tween
 * and widen the duration to fit it. During play the eased fraction becomes a timeline position,
 * and the stretch between the old position and the new one decides which callbacks fire and which
 * nested tweens are moved. Callbacks may kill or change the sequence while it runs, so a run stops
 * as soon as it notices that.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace engine {

bool SequenceCore::Changeable(const char* operation) const {
    if (!IsActive()) {
        Log::Warning("Sequence ", operation, ": the sequence has been killed");
        return false;
    }
    if (started()) {
        Log::Warning("Sequence ", operation, ": the sequence has already started");
        return false;
    }
    return true;
}

// The refusals come before the first change to the tween, so a rejected one is left as it was.
// Setting `m_parent` last marks it as taken, which makes a second attempt to add it fail.
bool SequenceCore::Accept(TweenCore* tween, const char* operation) {
    if (!Changeable(operation)) return false;
    if (!tween || !tween->IsActive()) {
        Log::Warning("Sequence ", operation, ": the tween is empty or killed");
        return false;
    }
    if (tween == this || tween->m_parent) {
        Log::Warning("Sequence ", operation, ": the tween is already in a sequence");
        return false;
    }
    if (tween->m_started) {
        Log::Warning("Sequence ", operation, ": the tween has already started");
        return false;
    }
    if (tween->endless()) {
        Log::Warning("Sequence ", operation, ": an endless tween inside a sequence runs one loop");
        // The slot needs a finite length, and Place reads FullDuration after this.
        tween->m_loops = 1;
    }
    if (tween->m_speedBased) {
        // A sequence lays out its timeline before anything starts, so a speed cannot become a duration.
        Log::Warning("Sequence ", operation,
                     ": a speed-based tween inside a sequence takes its speed as its duration");
        tween->m_speedBased = false;
    }
    tween->m_parent = this;
    return true;
}

void SequenceCore::Add(Item item) {
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                                     [](double start, const Item& other) { return start < other.start; });
    // The duration only grows: in a 2 second sequence an item at 1.5 lasting 1 extends it to 2.5,
    // while one at 1 lasting 0.5 leaves it at 2.
    SetDuration(std::max(duration(), item.start + item.length));
    m_items.insert(at, std::move(item));
}

void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween, const char* operation) {
    if (!Accept(tween.get(), operation)) return;
    // Set only for an accepted tween, so a refused one does not move the place where Join puts the
    // next. Intervals and callbacks leave it alone too.
    m_lastStart = std::max(at, 0.0);
    Add({m_lastStart, tween->FullDuration(), tween, nullptr});
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    Place(duration(), tween, "Append");
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    Place(m_lastStart, tween, "Join");
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    Place(at, tween, "Insert");
}

void SequenceCore::AppendInterval(double seconds) {
    // A gap has no item of its own; it only moves the end that the next Append starts from.
    if (Changeable("AppendInterval")) SetDuration(duration() + std::max(seconds, 0.0));
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    if (Changeable("AppendCallback")) Add({duration(), 0.0, nullptr, std::move(callback)});
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (Changeable("InsertCallback")) Add({std::max(at, 0.0), 0.0, nullptr, std::move(callback)});
}

bool SequenceCore::Involves(const void* targetId) const {
    if (TweenCore::Involves(targetId)) return true;
    return std::any_of(m_items.begin(), m_items.end(),
                       [&](const Item& item) { return item.tween && item.tween->Involves(targetId); });
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (Item& item : m_items) {
        if (item.tween) item.tween->Release();
        item.callback = nullptr;
    }
}

void SequenceCore::KillNested() {
    for (Item& item : m_items) {
        if (!item.tween) continue;
        item.tween->m_active = false;
        item.tween->KillNested();
    }
}

void SequenceCore::ShowStart() {
    // Going backwards through the timeline lets the earliest tween write last, so its start value
    // is the one left when several drive the same property.
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
        if (item->tween && item->tween->m_active) item->tween->Reset();
    // Below 0, so that a callback at exactly 0 counts as crossed when the loop begins.
    m_position = -1.0;
    m_loop = 0;
}

void SequenceCore::Apply(int loop, float eased, bool callbacks) {
    // An ease that overshoots holds the timeline at its end instead of running past it.
    const double time = std::clamp(static_cast<double>(eased), 0.0, 1.0) * duration();
    if (loop != m_loop) {
        // Finish the loop that was running, then begin the next: a yoyo turns round where it stands,
        // the other loop types start over from the start values.
        const bool wasBackwards = loopType() == LoopType::Yoyo && m_loop % 2 == 1;
        if (!RunTo(wasBackwards ? 0.0 : duration(), callbacks)) return;
        if (loopType() != LoopType::Yoyo) ShowStart();
        m_loop = loop;
    }
    RunTo(time, callbacks);
}

bool SequenceCore::RunTo(double time, bool callbacks) {
    const double from = m_position;
    // Stored before any callback runs, so code called from one already sees the new position.
    m_position = time;
    const unsigned revision = m_revision;
    const auto interrupted = [&] { return !m_active || m_revision != revision; };

    if (time >= from) {
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            Item& item = m_items[i];
            if (item.callback) {
                // The old position is excluded and the new one included: running from 1 to 2 fires
                // a callback at 2 but not one at 1, which fired on arrival there.
                if (callbacks && from < item.start && item.start <= time) {
                    item.callback();
                    if (interrupted()) return false;
                }
                continue;
            }
            TweenCore& tween = *item.tween;
            if (!tween.m_active || time < item.start) continue;
            const double local = std::min(time - item.start, item.length);
            // A tween not yet started goes on even at local time 0, because it still has to read
            // its start values.
            if (tween.m_started && local == tween.m_time) continue;
            tween.SetTime(local, callbacks);
            if (interrupted()) return false;
        }
        return true;
    }
    // Undone in reverse order, so where tweens share a property the earlier one has the last word.
    // Tweens that never started have nothing to undo.
    for (std::size_t i = m_items.size(); i-- > 0;) {
        Item& item = m_items[i];
        if (item.callback) {
            // The mirror of the forward test: going back from 2 to 1 fires a callback at 1 but not
            // one at 2.
            if (callbacks && time <= item.start && item.start < from) {
                item.callback();
                if (interrupted()) return false;
            }
            continue;
        }
        TweenCore& tween = *item.tween;
        if (!tween.m_active || !tween.m_started) continue;
        const double local = std::clamp(time - item.start, 0.0, item.length);
        if (local == tween.m_time) continue;
        tween.SetTime(local, callbacks);
        if (interrupted()) return false;
    }
    return true;
}

}  // namespace engine
