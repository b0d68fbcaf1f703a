/*
 * Builds the state machine data that animators run. Names are hashed with Animator::StringToHash
 * and looked up when a transition is added, and the rule then stores plain indices; these stay
 * valid because states and parameters are only ever appended. States and parameters therefore have
 * to be added before the transitions that name them.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>

#include "engine/render/Animator.h"
#include "engine/runtime/Log.h"

namespace engine {

AnimatorController& AnimatorController::Add(State state) {
    // Lookups compare hashes alone, so a different name with the same hash is refused as well.
    if (FindState(state.nameHash) >= 0) {
        Log::Error("AnimatorController: a second state named '", state.name, "' is skipped");
        return *this;
    }
    m_states.push_back(std::move(state));
    if (m_defaultState < 0) m_defaultState = 0;
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> motion,
                                                 float speed) {
    // Looping is fixed from the clip's wrap mode at this moment, while State::Length follows the
    // clip later on. A null motion gives a state of 1 s that does not loop.
    const bool loop =
        motion && (motion->wrapMode == WrapMode::Loop || motion->wrapMode == WrapMode::PingPong);
    // Hashed before the name is moved into the state on the next line.
    const int hash = Animator::StringToHash(name);
    return Add({std::move(name), hash, std::move(motion), 1.0f, speed, loop});
}

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop, float speed) {
    // Written as a negation so that NaN is caught too. Animator divides by this length.
    if (!(length > 0.0f)) {
        Log::Warning("AnimatorController: state '", name, "' has no length; it lasts 1 s");
        length = 1.0f;
    }
    const int hash = Animator::StringToHash(name);
    return Add({std::move(name), hash, nullptr, length, speed, loop});
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    const int hash = Animator::StringToHash(name);
    m_parameters.push_back({std::move(name), hash, true, false});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    const int hash = Animator::StringToHash(name);
    m_parameters.push_back({std::move(name), hash, false, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    Rule rule;
    rule.from = transition.from.empty() ? -1 : FindState(Animator::StringToHash(transition.from));
    rule.to = FindState(Animator::StringToHash(transition.to));
    // In rule.from, -1 stands both for any state and for a name not found, so the name itself
    // tells the two apart.
    if ((!transition.from.empty() && rule.from < 0) || rule.to < 0) {
        Log::Error("AnimatorController: no state for the transition from '", transition.from, "' to '",
                   transition.to, "'");
        return *this;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const int parameter = FindParameter(Animator::StringToHash(condition.parameter));
        if (parameter < 0) {
            Log::Error("AnimatorController: no parameter '", condition.parameter, "' for the transition to '",
                       transition.to, "'");
            // The whole transition is dropped, since without one of its conditions it would be
            // taken too readily.
            return *this;
        }
        rule.tests.push_back({parameter, condition.mode == AnimatorCondition::Mode::If});
    }
    rule.hasExitTime = transition.hasExitTime;
    rule.exitTime = transition.exitTime;
    // With nothing to test, the rule would hold on the first step in its source state.
    if (rule.tests.empty() && !rule.hasExitTime) {
        Log::Warning("AnimatorController: the transition to '", transition.to,
                     "' tests nothing; it leaves at the end");
        rule.hasExitTime = true;
        rule.exitTime = 1.0f;
    }
    // TakeTransition uses the first rule that holds, so this order lets any-state rules win over a
    // state's own. With any-state A and own rule B present, adding any-state C gives A, C, B.
    const auto firstOwn =
        std::find_if(m_rules.begin(), m_rules.end(), [](const Rule& r) { return r.from >= 0; });
    m_rules.insert(rule.from < 0 ? firstOwn : m_rules.end(), std::move(rule));
    return *this;
}

void AnimatorController::SetDefaultState(std::string_view name) {
    const int state = FindState(Animator::StringToHash(name));
    if (state < 0) {
        Log::Error("AnimatorController: no state '", name, "' to start in");
        return;
    }
    m_defaultState = state;
}

int AnimatorController::FindState(int nameHash) const {
    for (std::size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
