/*
 * Checks what a frame of the world runs, in which order and on which clock. A system and a
 * behaviour push a word to a shared log from their hooks, and a test steps frames and then
 * compares the log or counts entries in it. The fixture owns the log and both hold plain pointers
 * to it, so the behaviour's pointers have to be set between AddComponent and the first frame.
 */
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/testing/WorldTest.h"

namespace runtimetest {
namespace {

using engine::GameObject;
using engine::Object;
using engine::Time;
using Log = std::vector<std::string>;

class PhaseSystem : public engine::WorldSystem {
public:
    explicit PhaseSystem(Log* log) : m_log(log) {}

private:
    void OnHostMessages() override { m_log->push_back("host"); }
    void OnPhysicsStep() override { m_log->push_back("physics"); }
    void OnInput() override { m_log->push_back("input"); }
    void OnAnimate() override { m_log->push_back("animate"); }
    void OnLayout() override { m_log->push_back("layout"); }
    void OnRender() override { m_log->push_back("render"); }
    void OnEndOfFrame() override { m_log->push_back("system end"); }
    Log* m_log;
};

class PhaseBehaviour : public engine::Behaviour {
public:
    Log* log = nullptr;
    // Receives the deltaTime read inside FixedUpdate; null until the test points it at a variable.
    float* fixedDeltaSeen = nullptr;

    // A wait holds one alternative, so at most one yield runs, and the label is logged once the
    // routine resumes from it. The label is taken by value because a coroutine keeps such
    // parameters in its frame, while a reference to the caller's temporary would dangle after the
    // first suspension.
    engine::Routine Wait(engine::WaitFor wait, std::string label) {
        if (std::holds_alternative<engine::Wait::FixedStepT>(wait)) co_yield engine::Wait::FixedStep;
        if (std::holds_alternative<engine::Wait::NextFrameT>(wait)) co_yield engine::Wait::NextFrame;
        if (std::holds_alternative<engine::Wait::EndOfFrameT>(wait)) co_yield engine::Wait::EndOfFrame;
        log->push_back(label);
    }

private:
    void Start() override { log->push_back("Start"); }
    void FixedUpdate() override {
        log->push_back("FixedUpdate");
        *fixedDeltaSeen = Time::deltaTime();
    }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
};

class WorldFrame : public engine::testing::WorldTest {
protected:
    Log log;
};

TEST_F(WorldFrame, RunsThePhasesInTheDocumentedOrder) {
    world().AddSystem<PhaseSystem>(&log);
    float fixedDeltaSeen = 0.0f;
    auto* b = GameObject::Create("B")->AddComponent<PhaseBehaviour>();
    b->log = &log;
    b->fixedDeltaSeen = &fixedDeltaSeen;
    StepFrames(1);  // past Start
    // The routines start in the reverse of the order expected below, so the order in the log comes
    // from the phases and not from the starts.
    b->StartRoutine(b->Wait(engine::Wait::EndOfFrame, "end-of-frame routine"));
    b->StartRoutine(b->Wait(engine::Wait::NextFrame, "frame routine"));
    b->StartRoutine(b->Wait(engine::Wait::FixedStep, "fixed routine"));
    world().mainThread().Enqueue([this] { log.push_back("main thread"); });
    // The object still runs the whole next frame; its OnDestroy follows the end-of-frame routine.
    Object::Destroy(b->gameObject());
    log.clear();

    StepFrames(1);
    EXPECT_EQ(log, (Log{"host", "main thread", "FixedUpdate", "fixed routine", "physics", "input", "Update",
                        "frame routine", "animate", "LateUpdate", "layout", "render", "end-of-frame routine",
                        "OnDestroy", "system end"}));
    EXPECT_FLOAT_EQ(fixedDeltaSeen, engine::testing::HeadlessWorld::kFrameTime);
}

struct StepCase {
    const char* name;
    float frameTime;
    float timeScale;
    int fixedSteps;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedSteps : public WorldFrame, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, FollowScaledTimeUpToTheMaximum) {
    world().AddSystem<PhaseSystem>(&log);
    world().clock().timeScale = GetParam().timeScale;
    for (int i = 0; i < 10; ++i)
        world().Frame(GetParam().frameTime);
    // The count is the scaled time over a step of 1/60 s: ten frames of 1/120 s make 5 steps, as
    // do ten of 1/60 s at half speed. A frame of 5 s is cut to 20 steps, a third of a second.
    EXPECT_EQ(std::count(log.begin(), log.end(), "physics"), GetParam().fixedSteps) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedSteps,
    ::testing::Values(StepCase{"one step a frame at 60 fps", 1.0f / 60.0f, 1.0f, 10},
                      StepCase{"two a frame at 30 fps", 1.0f / 30.0f, 1.0f, 20},
                      StepCase{"one every other frame at 120 fps", 1.0f / 120.0f, 1.0f, 5},
                      StepCase{"half speed", 1.0f / 60.0f, 0.5f, 5},
                      StepCase{"paused", 1.0f / 60.0f, 0.0f, 0},
                      StepCase{"a long stall counts as the maximum delta", 5.0f, 1.0f, 10 * 20}));

TEST_F(WorldFrame, TheClockAdvancesOncePerFrame) {
    EXPECT_EQ(&engine::World::Current(), &world());
    world().clock().timeScale = 0.5f;
    // Sixty frames make one second unscaled and half a second scaled, and the fixed time follows
    // the scaled clock.
    StepFrames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(Time::deltaTime(), 0.5f / 60.0f, 1e-6f);
    EXPECT_NEAR(Time::fixedTime(), 0.5f, 1e-4f);
}

TEST_F(WorldFrame, SystemsAreOnePerType) {
    PhaseSystem& added = world().AddSystem<PhaseSystem>(&log);
    EXPECT_EQ(world().GetSystem<PhaseSystem>(), &added);
    // A second add must hand back the first system rather than replace it, so pointers to it stay
    // valid.
    EXPECT_EQ(&world().AddSystem<PhaseSystem>(&log), &added);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "already has this system"));
}

}  // namespace
}  // namespace runtimetest
