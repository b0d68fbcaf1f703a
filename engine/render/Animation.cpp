/*
 * Plays named clips by keeping one state per clip and advancing the enabled ones in Tick. Being
 * enabled puts the component in the AnimationSystem's list, and being disabled takes it out and
 * stops its states. Play only marks a state as started; the pose and the events come from Tick,
 * which moves the time, samples the clip and then sends the events passed. Handlers run in the
 * middle of that step and may change the states or destroy the object, so Tick works from local
 * copies after calling out.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <utility>

#include "engine/render/AnimationSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// A null clip clears the default but leaves the states already added in place.
void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    m_clip = std::move(clip);
    if (m_clip) AddClip(m_clip, m_clip->name);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) {
        Log::Error("Animation: no clip to add as '", name, "' on '", this->name(), "'");
        return;
    }
    auto state = std::make_unique<AnimationState>(std::move(name), std::move(clip));
    const auto same =
        std::find_if(m_states.begin(), m_states.end(), [&](const auto& s) { return s->name == state->name; });
    // The replaced state is destroyed, so a pointer to it from GetState dangles. Adding a new name
    // leaves other state pointers valid, because the vector holds the states by unique_ptr.
    if (same != m_states.end()) {
        *same = std::move(state);
    } else {
        m_states.push_back(std::move(state));
    }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    // The name is copied before the clip is moved, since the moved-from pointer could no longer
    // supply it.
    std::string clipName = clip ? clip->name : std::string();
    AddClip(std::move(clip), std::move(clipName));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(m_states, [name](const auto& s) { return s->name == name; });
}

AnimationState* Animation::GetState(std::string_view name) const {
    const auto it =
        std::find_if(m_states.begin(), m_states.end(), [name](const auto& s) { return s->name == name; });
    return it == m_states.end() ? nullptr : it->get();
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state ? state->clip.get() : nullptr;
}

bool Animation::Play() {
    // The default clip is looked up by its current name, so it must still be among the states
    // under that name.
    return m_clip && Play(m_clip->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) {
        Log::Warning("Animation: no clip '", name, "' on '", this->name(), "'");
        return false;
    }
    for (const auto& other : m_states) {
        if (other.get() == state) continue;
        other->enabled = false;
        other->time = 0.0f;
    }
    if (!state->enabled) Begin(*state);
    return true;
}

void Animation::Begin(AnimationState& state) {
    state.enabled = true;
    // Reversed clips start at their end: at speed -1 a clip of 2 s begins at 2 and runs down to 0.
    state.time = state.speed < 0.0f ? state.length() : 0.0f;
    state.m_startFrame = Time::frameCount();
    // Kept apart from the start frame: a clip started after this frame's Tick is first ticked in a
    // later frame, where its time does advance, and events at the start time are still due then.
    state.m_started = true;
}

void Animation::Stop() {
    for (const auto& state : m_states) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = GetState(name)) {
        state->enabled = false;
        state->time = 0.0f;
    }
}

void Animation::Rewind() {
    for (const auto& state : m_states)
        state->time = 0.0f;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = GetState(name)) state->time = 0.0f;
}

bool Animation::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->enabled;
}

// The state's own mode wins, then the component's, then Once; the result is never Default.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

void Animation::Sample() {
    for (const auto& state : m_states)
        if (state->enabled)
            state->clip->SampleAnimation(*gameObject(),
                                         state->clip->WrapTime(state->time, EffectiveWrap(*state)));
}

void Animation::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->animations().Add(*this, m_slot);
    if (playAutomatically && m_clip) Play();
}

void Animation::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->animations().Remove(m_slot);
    Stop();
}

void Animation::Tick() {
    Ref<Animation> self(this);  // an event handler may destroy the object
    // Walks by index because a handler may add clips and make the vector reallocate, which would
    // break iterators.
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        AnimationState& state = *m_states[i];
        if (!state.enabled) continue;
        const WrapMode wrap = EffectiveWrap(state);
        const float from = state.time;
        if (state.m_startFrame != Time::frameCount()) state.time += Time::deltaTime() * state.speed;
        const float to = state.time;
        const bool includeFrom = std::exchange(state.m_started, false);
        const float length = state.length();
        const bool forwards = state.speed >= 0.0f;
        // Only Once ends by itself. Playing forwards, a clip of 0.5 s ends once its time reaches
        // 0.4999; backwards, once it falls to 0.0001.
        const bool ended = wrap == WrapMode::Once && (forwards ? to >= length - AnimationClip::kTimeTolerance
                                                               : to <= AnimationClip::kTimeTolerance);
        const float shown = ended ? (forwards ? length : 0.0f) : state.clip->WrapTime(to, wrap);
        const std::shared_ptr<AnimationClip> clip = state.clip;  // a handler may remove the state
        if (ended) {
            // Reset before sampling and events, so a handler that plays the same clip again finds
            // it stopped, restarts it, and is not overwritten afterwards.
            state.enabled = false;
            state.time = 0.0f;
        }
        clip->SampleAnimation(*gameObject(), shown);
        if (!self) return;
        // While playing, the unwrapped time is passed, so that a loop going from 0.9 to 1.1 in a
        // clip of 1 s shows as crossing into its second cycle. At the end the span stops at the
        // clip's own limit.
        clip->SendEvents(*gameObject(), from, ended ? shown : to, includeFrom, wrap);
        if (!self) return;
    }
}

}  // namespace engine
