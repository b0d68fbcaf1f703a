/*
 * Runs a controller's states on one object. Tick advances m_time, applies the clip and sends its
 * events, then looks for a transition; Rebind, PlayState and TakeTransition all start a state
 * through Enter, which also sets the marks that the next Tick and ApplyPose read. m_values matches
 * the controller's parameters index by index and is filled in Rebind, so the parameters must be in
 * place before the controller is set. Event handlers run in the middle of a step and may destroy
 * the object or change its state, so Tick checks again after them.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/render/AnimationSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {

// How a warning names what was asked for.
std::string Label(int id, std::string_view name) {
    return name.empty() ? "with id " + std::to_string(id) : "'" + std::string(name) + "'";
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would change the upper
        // bits of the hash where char is signed.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    m_values.clear();
    m_state = -1;
    if (!m_controller) return;
    // A trigger starts unset whatever its default value says.
    for (const AnimatorController::Parameter& p : m_controller->parameters())
        m_values.push_back(!p.isTrigger && p.defaultValue);
    if (m_controller->defaultState() >= 0) Enter(m_controller->defaultState(), 0.0f);
}

int Animator::Parameter(int id, bool trigger, std::string_view name) const {
    const int index = m_controller ? m_controller->FindParameter(id) : -1;
    // The kind must match as well as the id. The -1 returned on a mismatch is ignored by
    // SetParameter and read as false by GetParameter.
    if (index < 0 || m_controller->parameters()[static_cast<std::size_t>(index)].isTrigger != trigger) {
        Log::Warning("Animator: no ", trigger ? "trigger" : "bool", " parameter ", Label(id, name), " on '",
                     this->name(), "'");
        return -1;
    }
    return index;
}

void Animator::SetParameter(int index, bool value) {
    if (index >= 0) m_values[static_cast<std::size_t>(index)] = value;
}

bool Animator::GetParameter(int index) const {
    return index >= 0 && m_values[static_cast<std::size_t>(index)];
}

void Animator::PlayState(int stateNameHash, int layer, float normalizedTime, std::string_view name) {
    if (layer > 0) {
        Log::Warning("Animator: '", this->name(), "' has only layer 0, not ", layer);
        return;
    }
    const int state = m_controller ? m_controller->FindState(stateNameHash) : -1;
    if (state < 0) {
        Log::Warning("Animator: no state ", Label(stateNameHash, name), " on '", this->name(), "'");
        return;
    }
    // Negative infinity is Play's default and means that no time was asked for; it has to be
    // caught before the multiplication below. A real value is a fraction of the length: 0.5 in a 2
    // s state enters at 1 s.
    if (std::isinf(normalizedTime) && normalizedTime < 0.0f) {
        if (state != m_state) Enter(state, 0.0f);
        return;
    }
    Enter(state, normalizedTime * m_controller->states()[static_cast<std::size_t>(state)].Length());
}

void Animator::Enter(int state, float time) {
    m_state = state;
    m_time = time;
    // Tick does not advance the state in this frame, so the pose at the entry time is shown first.
    m_enteredFrame = Time::frameCount();
    m_startEvents = true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer > 0) Log::Warning("Animator: '", name(), "' has only layer 0, not ", layer);
    if (!m_controller || m_state < 0 || layer > 0) return info;
    const AnimatorController::State& state = m_controller->states()[static_cast<std::size_t>(m_state)];
    info.shortNameHash = state.nameHash;
    info.fullPathHash = StringToHash("Base Layer." + state.name);
    info.length = state.Length();
    // The time is not wrapped, so 3 s into a looping 2 s state reads 1.5. AddState only builds
    // states with a length above zero, which keeps the division defined.
    info.normalizedTime = m_time / info.length;
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

bool Animator::HasState(int layer, int stateNameHash) const {
    return layer <= 0 && m_controller && m_controller->FindState(stateNameHash) >= 0;
}

void Animator::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->animators().Add(*this, m_slot);
    if (std::exchange(m_restartOnEnable, false)) Rebind();
}

void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->animators().Remove(m_slot);
    // If the object is still active here, only the component was switched off and the state is
    // kept for the next OnEnable.
    m_restartOnEnable = !gameObject()->activeInHierarchy();
}

void Animator::Tick() {
    if (!m_controller || m_state < 0) return;
    Ref<Animator> self(this);  // an event handler may destroy the object
    const float from = m_time;
    if (m_enteredFrame != Time::frameCount()) {
        const float dt =
            updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        m_time += dt * speed * m_controller->states()[static_cast<std::size_t>(m_state)].speed;
    }
    // The flag is cleared before the handlers run, so a handler that calls Play can set it again
    // for the state it enters.
    ApplyPose(from, std::exchange(m_startEvents, false));
    // Applying the new state at once keeps the old pose from staying up for another frame. At most
    // one transition is taken per step, so states that lead to each other cannot loop here.
    if (self && TakeTransition()) ApplyPose(0.0f, std::exchange(m_startEvents, false));
}

void Animator::ApplyPose(float from, bool includeFrom) {
    const AnimatorController::State& state = m_controller->states()[static_cast<std::size_t>(m_state)];
    if (!state.motion) return;
    const std::shared_ptr<AnimationClip> motion = state.motion;  // a handler may change the controller
    // The state's loop flag decides first: a state that does not loop holds its end even when its
    // clip's own mode would wrap.
    const WrapMode wrap = !state.loop                              ? WrapMode::ClampForever
                          : motion->wrapMode == WrapMode::PingPong ? WrapMode::PingPong
                                                                   : WrapMode::Loop;
    Ref<GameObject> target(gameObject());
    motion->SampleAnimation(*gameObject(), motion->WrapTime(m_time, wrap));
    if (target) motion->SendEvents(*gameObject(), from, m_time, includeFrom, wrap);
}

bool Animator::TakeTransition() {
    // Checked again because a handler may have removed the controller since Tick began.
    if (!m_controller || m_state < 0) return false;
    const float length = m_controller->states()[static_cast<std::size_t>(m_state)].Length();
    for (const AnimatorController::Rule& rule : m_controller->rules()) {
        // A rule with a source state applies only in that state. An any-state rule is skipped
        // while its target is playing, or a bool that stays true would restart that state on every
        // step.
        if (rule.from >= 0 ? rule.from != m_state : rule.to == m_state) continue;
        // The exit time is compared with the unwrapped time: 0.75 of a 2 s state opens the rule
        // from 1.5 s on, and in a looping state it stays open in later runs.
        if (rule.hasExitTime && m_time + AnimationClip::kTimeTolerance < rule.exitTime * length) continue;
        bool holds = true;
        for (const AnimatorController::Rule::Test& test : rule.tests)
            holds = holds && m_values[static_cast<std::size_t>(test.parameter)] == test.wanted;
        if (!holds) continue;
        // Triggers are used up only once the whole rule holds; a rule that fails leaves them set
        // for later rules and steps. Bools are not touched.
        for (const AnimatorController::Rule::Test& test : rule.tests)
            if (m_controller->parameters()[static_cast<std::size_t>(test.parameter)].isTrigger)
                m_values[static_cast<std::size_t>(test.parameter)] = false;
        Enter(rule.to, 0.0f);
        return true;
    }
    return false;
}

}  // namespace engine
