/*
 * Drives a state machine with short scripts of state names and frame callbacks and compares the
 * log of calls it makes on its owner with an expected list. The owner publishes a table of method
 * names and pointers, and states added by name take their actions from the entries that match. The
 * fixture joins owner and machine, the two parameterised suites feed it cases for normal
 * transitions and for failing calls, and two single tests cover actions set by the caller and a
 * machine that is its own owner. Since the owner's log grows through the whole script, each
 * expected list holds the full history in order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/FiniteStateMachine.h"

namespace KelvoGame::Bubble {
namespace {

// An owner whose methods log their own names. A, B and C bind all four actions; Idle only enter and
// update; Walk's methods are listed under names that differ from the expected ones in letter case;
// D's method exists, but the fixture adds D as an empty state.
class Walker {
public:
    // The pointers are taken inside the class, which is why the methods themselves can stay
    // private. The text in each entry, not the C++ identifier, is what a state's name has to
    // match, so a renamed method needs its string changed as well.
    static StateMethodTable<Walker> StateMethods() {
        // Static storage keeps the array alive after the return, so a table that merely refers to
        // it does not dangle.
        static constexpr StateMethod<Walker> kMethods[] = {
            {"A_OnEnter", &Walker::A_OnEnter},       {"A_OnExit", &Walker::A_OnExit},
            {"A_OnUpdate", &Walker::A_OnUpdate},     {"A_OnLateUpdate", &Walker::A_OnLateUpdate},
            {"B_OnEnter", &Walker::B_OnEnter},       {"B_OnExit", &Walker::B_OnExit},
            {"B_OnUpdate", &Walker::B_OnUpdate},     {"B_OnLateUpdate", &Walker::B_OnLateUpdate},
            {"C_OnEnter", &Walker::C_OnEnter},       {"C_OnExit", &Walker::C_OnExit},
            {"Idle_OnEnter", &Walker::Idle_OnEnter}, {"Idle_OnUpdate", &Walker::Idle_OnUpdate},
            {"walk_OnEnter", &Walker::walk_OnEnter}, {"Walk_onUpdate", &Walker::Walk_onUpdate},
            {"D_OnEnter", &Walker::D_OnEnter},
        };
        return kMethods;
    }

    // Shared by all the methods below and by the lambdas of the caller-set test; nothing clears it
    // during a test.
    std::vector<std::string> calls;

private:
    void A_OnEnter() { calls.emplace_back("A_OnEnter"); }
    void A_OnExit() { calls.emplace_back("A_OnExit"); }
    void A_OnUpdate() { calls.emplace_back("A_OnUpdate"); }
    void A_OnLateUpdate() { calls.emplace_back("A_OnLateUpdate"); }
    void B_OnEnter() { calls.emplace_back("B_OnEnter"); }
    void B_OnExit() { calls.emplace_back("B_OnExit"); }
    void B_OnUpdate() { calls.emplace_back("B_OnUpdate"); }
    void B_OnLateUpdate() { calls.emplace_back("B_OnLateUpdate"); }
    void C_OnEnter() { calls.emplace_back("C_OnEnter"); }
    void C_OnExit() { calls.emplace_back("C_OnExit"); }
    void Idle_OnEnter() { calls.emplace_back("Idle_OnEnter"); }
    void Idle_OnUpdate() { calls.emplace_back("Idle_OnUpdate"); }
    void walk_OnEnter() { calls.emplace_back("walk_OnEnter"); }
    void Walk_onUpdate() { calls.emplace_back("Walk_onUpdate"); }
    void D_OnEnter() { calls.emplace_back("D_OnEnter"); }
};

// Drives the machine by a script: "update" and "late" forward the frame callbacks, any other word
// triggers the state of that name.
class StateMachineFixture : public testing::Test {
protected:
    // Every state the constructor adds, bound or empty. ExpectStates walks this list, so a state
    // added to the constructor should be added here too.
    static constexpr const char* kStates[] = {"A", "B", "C", "Idle", "Walk", "D"};

    // Walk goes through AddState although none of its methods match: adding a state that binds
    // nothing is accepted without an exception. D is left out of the loop because a second add
    // under the same name throws.
    StateMachineFixture() {
        for (const char* name : {"A", "B", "C", "Idle", "Walk"})
            m_machine.AddState(name);
        m_machine.AddEmptyState("D");
    }

    // The words "update" and "late" are taken, so a state with either name could not be triggered
    // from a script. An exception from TriggerState leaves the loop at once, which is why failing
    // calls go through Fail instead.
    void Run(const std::vector<std::string>& script) {
        for (const std::string& step : script) {
            if (step == "update") {
                m_machine.Update();
            } else if (step == "late") {
                m_machine.LateUpdate();
            } else {
                m_machine.TriggerState(step);
            }
        }
    }

    // Turns the null pointer of a machine without a current or last state into "none", so that
    // cases can expect it as plain text.
    static std::string NameOf(const FSMState* state) { return state != nullptr ? state->Name() : "none"; }

    // Checks the pointer getters and IsInState against each other: the answer must be true for the
    // current state and false for the rest. With "none" expected, no name matches and IsInState
    // must be false for all six.
    void ExpectStates(const std::string& current, const std::string& last) {
        EXPECT_EQ(NameOf(m_machine.CurrentState()), current);
        EXPECT_EQ(NameOf(m_machine.LastState()), last);
        for (const char* name : kStates) {
            EXPECT_EQ(m_machine.IsInState(name), current == name) << name;
        }
    }

    // Must stay declared before the machine, which receives its address. Members are destroyed in
    // reverse order, so the walker also outlives the machine that points to it.
    Walker m_walker;
    FiniteStateMachine m_machine{"Walker", &m_walker};
};

// The fields are filled by position in the cases below, so their order matters: script, expected
// calls, then the names of the current and last state.
struct TransitionCase {
    const char* name;
    std::vector<std::string> script;
    std::vector<std::string> calls;
    const char* current;
    const char* last;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is mixed in;
// TestWithParam would bring a second Test base.
class Transitions : public StateMachineFixture, public testing::WithParamInterface<TransitionCase> {};

TEST_P(Transitions, RunTheBoundActionsInOrder) {
    const TransitionCase& c = GetParam();
    SCOPED_TRACE(c.name);
    Run(c.script);
    EXPECT_EQ(m_walker.calls, c.calls);
    ExpectStates(c.current, c.last);
}

// No name generator is given, so the tests are numbered and the case names may contain spaces. In
// the letter-case row the log holds only A_OnEnter, yet the last state is Walk: the state was
// entered and left, with nothing bound to call.
INSTANTIATE_TEST_SUITE_P(
    Cases, Transitions,
    testing::Values(
        TransitionCase{"frame callbacks before any state do nothing", {"update", "late"}, {}, "none", "none"},
        TransitionCase{"idle runs enter once, update each frame, no late update",
                       {"Idle", "update", "late", "update"},
                       {"Idle_OnEnter", "Idle_OnUpdate", "Idle_OnUpdate"},
                       "Idle",
                       "none"},
        TransitionCase{
            "triggering the current state neither exits nor enters", {"A", "A"}, {"A_OnEnter"}, "A", "none"},
        TransitionCase{"a chain exits each state before entering the next",
                       {"A", "B", "C"},
                       {"A_OnEnter", "A_OnExit", "B_OnEnter", "B_OnExit", "C_OnEnter"},
                       "C",
                       "B"},
        TransitionCase{
            "frame callbacks follow the current state",
            {"A", "update", "late", "B", "late"},
            {"A_OnEnter", "A_OnUpdate", "A_OnLateUpdate", "A_OnExit", "B_OnEnter", "B_OnLateUpdate"},
            "B",
            "A"},
        TransitionCase{"returning to the last state swaps current and last",
                       {"A", "B", "A"},
                       {"A_OnEnter", "A_OnExit", "B_OnEnter", "B_OnExit", "A_OnEnter"},
                       "A",
                       "B"},
        TransitionCase{"methods named in another letter case are not bound",
                       {"Walk", "update", "A"},
                       {"A_OnEnter"},
                       "A",
                       "Walk"},
        TransitionCase{
            "an empty state leaves the target's methods unbound", {"D", "update", "late"}, {}, "D", "none"}));

// Unknown and duplicate names are programming errors: they throw, and the machine keeps what it had.
// The script after the failure shows which state was kept.
struct ErrorCase {
    const char* name;
    std::vector<std::string> before;
    // Picks the call that Fail makes with stateName: trigger it, add it as a bound state, or add
    // it as an empty one.
    enum { Trigger, AddBound, AddEmpty } action;
    const char* stateName;
    std::vector<std::string> after;
    std::vector<std::string> calls;
    const char* current;
    const char* last;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class Errors : public StateMachineFixture, public testing::WithParamInterface<ErrorCase> {
protected:
    // EXPECT_THROW catches the exception, so the test goes on and can run the rest of the script
    // on the same machine. An unknown name and a duplicate name are told apart by exception type.
    void Fail(const ErrorCase& c) {
        switch (c.action) {
            case ErrorCase::Trigger:
                EXPECT_THROW(m_machine.TriggerState(c.stateName), std::out_of_range);
                break;
            case ErrorCase::AddBound:
                EXPECT_THROW(m_machine.AddState(c.stateName), std::invalid_argument);
                break;
            case ErrorCase::AddEmpty:
                EXPECT_THROW(m_machine.AddEmptyState(c.stateName), std::invalid_argument);
                break;
        }
    }
};

TEST_P(Errors, ThrowAndKeepTheMachine) {
    const ErrorCase& c = GetParam();
    SCOPED_TRACE(c.name);
    Run(c.before);
    Fail(c);
    Run(c.after);
    EXPECT_EQ(m_walker.calls, c.calls);
    ExpectStates(c.current, c.last);
}

// In the first case B_OnExit appears twice: once when "Nowhere" is triggered and fails, and again
// when "C" is triggered, because B was still current. In the case of "b", A ends as both current
// and last state, so the last state is already recorded when the lookup fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, Errors,
    testing::Values(
        ErrorCase{"unknown name exits the old state, which stays current",
                  {"A", "B"},
                  ErrorCase::Trigger,
                  "Nowhere",
                  {"C"},
                  {"A_OnEnter", "A_OnExit", "B_OnEnter", "B_OnExit", "B_OnExit", "C_OnEnter"},
                  "C",
                  "B"},
        ErrorCase{"unknown name before any state", {}, ErrorCase::Trigger, "Nowhere", {}, {}, "none", "none"},
        ErrorCase{"a name in another letter case is unknown",
                  {"A"},
                  ErrorCase::Trigger,
                  "b",
                  {},
                  {"A_OnEnter", "A_OnExit"},
                  "A",
                  "A"},
        ErrorCase{"an empty duplicate keeps the bound state",
                  {"A"},
                  ErrorCase::AddEmpty,
                  "A",
                  {"update", "B", "A"},
                  {"A_OnEnter", "A_OnUpdate", "A_OnExit", "B_OnEnter", "B_OnExit", "A_OnEnter"},
                  "A",
                  "B"},
        ErrorCase{"a bound duplicate keeps the empty state",
                  {},
                  ErrorCase::AddBound,
                  "D",
                  {"D"},
                  {},
                  "D",
                  "none"}));

// The actions are assigned after the state was added, through the returned reference, and still
// run. OnUpdate is left unset, so the "update" step adds nothing to the log between enter and
// exit.
TEST_F(StateMachineFixture, CallerSetActionsRunLikeBoundOnes) {
    FSMState& quiet = m_machine.AddEmptyState("Quiet");
    quiet.OnEnter = FSMState::Action::FromCallable([this] { m_walker.calls.push_back("quiet enter"); });
    quiet.OnExit = FSMState::Action::FromCallable([this] { m_walker.calls.push_back("quiet exit"); });
    Run({"Quiet", "update", "A"});
    EXPECT_EQ(m_walker.calls, (std::vector<std::string>{"quiet enter", "quiet exit", "A_OnEnter"}));
}

// A machine subclass acting through its own methods, as a flying entity's blinking machine does.
class BlinkMachine : public FiniteStateMachine {
public:
    // The base receives this before the derived part is constructed, so at that point it can only
    // be kept as a pointer. The states are added in the body, when the base and the two counters
    // are ready.
    BlinkMachine() : FiniteStateMachine("Blink", this) {
        AddState("Idle");
        AddState("Blink");
    }

    static StateMethodTable<BlinkMachine> StateMethods() {
        static constexpr StateMethod<BlinkMachine> kMethods[] = {
            {"Idle_OnUpdate", &BlinkMachine::Idle_OnUpdate},
            {"Blink_OnEnter", &BlinkMachine::Blink_OnEnter},
        };
        return kMethods;
    }

    int frames = 0;
    int blinks = 0;

private:
    // Changes state from inside the running update of the current state, so the machine has to
    // survive a transition during its own Update call.
    void Idle_OnUpdate() {
        if (++frames == 3) TriggerState("Blink");
    }
    void Blink_OnEnter() { ++blinks; }
};

// Of five updates, the first three reach Idle and the third triggers Blink. Blink has no update
// method, so the last two change nothing: frames stays at 3 and blinks at 1. The machine and one
// of its states are both called "Blink", and the two names do not disturb each other.
TEST(FiniteStateMachine, SubclassActsThroughItsOwnMethods) {
    BlinkMachine machine;
    machine.TriggerState("Idle");
    for (int i = 0; i < 5; ++i)
        machine.Update();
    EXPECT_EQ(machine.frames, 3);
    EXPECT_EQ(machine.blinks, 1);
    EXPECT_TRUE(machine.IsInState("Blink"));
    EXPECT_EQ(machine.LastState()->Name(), "Idle");
    EXPECT_EQ(machine.Name(), "Blink");
}

}  // namespace
}  // namespace KelvoGame::Bubble
