/*
 * Checks how many frames pass between the Update that starts a routine and the frame in which it
 * resumes, for several kinds of wait. A behaviour notes both frame numbers while a headless world
 * steps through its real phases, and the test compares their difference. The start happens inside
 * a frame, so an end-of-frame wait gives 0 here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace engine {
namespace {

struct InFrameCase {
    const char* name;
    WaitFor wait;
    int frames;  // frames from the one that started the routine to the one it resumed in
};

void PrintTo(const InFrameCase& c, std::ostream* os) {
    *os << c.name;
}

// Starts one routine from its first Update and notes the frame it started in and the one it resumed in.
class Waiter : public Behaviour {
public:
    // Must be set before the first frame is stepped, since the first Update starts the routine
    // that reads it.
    WaitFor wait;
    int startedIn = -1;
    int resumedIn = -1;

private:
    void Update() override {
        // Update runs again in each frame of the wait. Without this check it would start more
        // routines and overwrite the starting frame.
        if (startedIn >= 0) return;
        startedIn = Time::frameCount();
        StartRoutine(WaitOnce(this));
    }
    static Routine WaitOnce(Waiter* self) {
        // At most one of these branches matches, because the wait holds one alternative at a time.
        // The others fall through without suspending, so resumedIn is written in the step that
        // ends the wait.
        if (auto* s = std::get_if<Wait::Seconds>(&self->wait)) co_yield *s;
        if (std::holds_alternative<Wait::NextFrameT>(self->wait)) co_yield Wait::NextFrame;
        if (std::holds_alternative<Wait::EndOfFrameT>(self->wait)) co_yield Wait::EndOfFrame;
        if (std::holds_alternative<Wait::FixedStepT>(self->wait)) co_yield Wait::FixedStep;
        self->resumedIn = Time::frameCount();
    }
};

class RoutineStartedInUpdate : public testing::WorldTest,
                               public ::testing::WithParamInterface<InFrameCase> {};

TEST_P(RoutineStartedInUpdate, ResumesInTheExpectedFrame) {
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->wait = GetParam().wait;
    // The limit of 120 frames turns a routine that never resumes into a failure instead of an
    // endless loop.
    ASSERT_TRUE(StepUntil([&] { return waiter->resumedIn >= 0; }, 120));
    EXPECT_EQ(waiter->resumedIn - waiter->startedIn, GetParam().frames) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineStartedInUpdate,
    ::testing::Values(InFrameCase{"next frame is the next frame, not this frame's routine phase",
                                  Wait::NextFrame, 1},
                      InFrameCase{"0.1 s is six frames", Wait::Seconds(0.1f), 6},
                      InFrameCase{"zero seconds is the next frame", Wait::Seconds(0.0f), 1},
                      InFrameCase{"end of frame is this frame's end", Wait::EndOfFrame, 0},
                      InFrameCase{"fixed step is the next frame's fixed step", Wait::FixedStep, 1}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

}  // namespace
}  // namespace engine
