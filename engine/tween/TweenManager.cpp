/*
 * Keeps the tweens in creation order and advances the runnable ones once per animation pass.
 * Killing only marks a tween inactive; its entry stays in m_tweens until RemoveKilled runs at the
 * end of the pass, so the queries and kill calls must skip inactive and nested entries.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/World.h"

namespace engine {

TweenManager::~TweenManager() {
    for (const auto& tween : m_tweens) {
        tween->KillQuietly();
        tween->Release();
    }
}

TweenManager* TweenManager::Find() {
    TweenManager* manager = World::Exists() ? World::Current().GetSystem<TweenManager>() : nullptr;
    if (!manager) Log::Error("Tweens: the world has no tween manager; the tween does nothing");
    return manager;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    // The recorded frame makes RunsThisFrame refuse the tween until the frame number changes.
    tween->Register(Time::frameCount());
    m_tweens.push_back(std::move(tween));
}

void TweenManager::OnAnimate() {
    const int frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Callbacks may add tweens, which may move the vector; the tweens themselves stay put, and those
    // added now wait for the next frame.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The raw pointer stays valid during callbacks because entries are removed only after the
        // loop.
        TweenCore* tween = m_tweens[i].get();
        if (tween->RunsThisFrame(frame)) tween->Advance(tween->ignoresTimeScale() ? unscaled : scaled);
    }
    RemoveKilled();
}

// Compacts in place, keeping order: from live A, killed B, live C, C moves to slot 1 and the size
// becomes 2. Nested entries are dropped without Release, since their sequence still runs them.
void TweenManager::RemoveKilled() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        if (!m_tweens[i]->isRemovable()) {
            if (kept != i) m_tweens[kept] = std::move(m_tweens[i]);
            ++kept;
        } else if (!m_tweens[i]->isNested()) {
            m_killed.push_back(std::move(m_tweens[i]));
        }
    }
    m_tweens.resize(kept);
    // Released only now: a killed tween's callbacks may have been running when it was killed.
    for (const auto& tween : m_killed)
        tween->Release();
    m_killed.clear();
}

template <typename Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int killed = 0;
    // Tweens added by callbacks during the kill lie beyond this count and survive it.
    const std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that adds a tween may reallocate the vector.
        const std::shared_ptr<TweenCore> tween = m_tweens[i];
        if (tween->isNested() || !tween->IsActive() || !match(*tween)) continue;
        // With `complete`, an endless tween is killed without jumping to an end.
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTarget(const void* targetId, bool complete) {
    if (!targetId) return 0;
    return KillWhere([&](const TweenCore& t) { return t.Involves(targetId); }, complete);
}

int TweenManager::KillId(std::string_view id, bool complete) {
    // An empty id matches nothing, because HasId rejects tweens without one.
    return KillWhere([&](const TweenCore& t) { return t.HasId(id); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* targetId) const {
    return targetId && std::any_of(m_tweens.begin(), m_tweens.end(), [&](const auto& t) {
               return !t->isNested() && t->IsActive() && t->Involves(targetId);
           });
}

std::size_t TweenManager::Count() const {
    // The vector's size would be too high between a kill and the next clean-up.
    return static_cast<std::size_t>(std::count_if(
        m_tweens.begin(), m_tweens.end(), [](const auto& t) { return !t->isNested() && t->IsActive(); }));
}

}  // namespace engine
