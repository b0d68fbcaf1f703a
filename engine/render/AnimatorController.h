#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace engine {

// A test on an animator parameter: a trigger that is set or a bool that is true (If), or a bool that
// is false (IfNot).
struct AnimatorCondition {
    enum class Mode { If, IfNot };
    Mode mode = Mode::If;
    std::string parameter;

    static AnimatorCondition If(std::string name) { return {Mode::If, std::move(name)}; }
    static AnimatorCondition IfNot(std::string name) { return {Mode::IfNot, std::move(name)}; }
};

// From one state (or from any state, when `from` is empty) to another, taken at once when every
// condition holds and, with an exit time, once the state's normalised time has reached it. Taking
// it uses up the triggers it tested.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

// The states, parameters and transitions animators play; built in code and shared by the animators
// that use it. The first state added is the default one.
class AnimatorController {
public:
    struct State {
        std::string name;
        int nameHash = 0;
        std::shared_ptr<AnimationClip> motion;  // may be null: a state that only lasts
        float length = 1.0f;                    // without a motion (or one of no length)
        // The motion's length as it is now, else `length`.
        float Length() const { return motion && motion->length() > 0.0f ? motion->length() : length; }
        float speed = 1.0f;
        bool loop = false;
    };
    struct Parameter {
        std::string name;
        int nameHash = 0;
        bool isTrigger = false;
        bool defaultValue = false;
    };
    struct Rule {
        int from = -1;  // -1: any state
        int to = 0;
        struct Test {
            int parameter;
            bool wanted;
        };
        std::vector<Test> tests;
        bool hasExitTime = false;
        float exitTime = 1.0f;
    };

    // A state playing `motion` for the clip's length, looping when the clip's wrap mode loops.
    AnimatorController& AddState(std::string name, std::shared_ptr<AnimationClip> motion, float speed = 1.0f);
    // A state without a clip that lasts `length` seconds.
    AnimatorController& AddState(std::string name, float length, bool loop = false, float speed = 1.0f);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    // States and parameters must exist already; a transition naming others is skipped with an error,
    // one with neither condition nor exit time gets an exit time of 1 (with a warning).
    AnimatorController& AddTransition(AnimatorTransition transition);
    void SetDefaultState(std::string_view name);

    const std::vector<State>& states() const { return m_states; }
    const std::vector<Parameter>& parameters() const { return m_parameters; }
    // Any-state rules first, then the others, each group in the order added.
    const std::vector<Rule>& rules() const { return m_rules; }
    int defaultState() const { return m_defaultState; }
    // -1 when there is none of that name hash.
    int FindState(int nameHash) const;
    int FindParameter(int nameHash) const;

private:
    AnimatorController& Add(State state);

    std::vector<State> m_states;
    std::vector<Parameter> m_parameters;
    std::vector<Rule> m_rules;
    int m_defaultState = -1;
};

}  // namespace engine
