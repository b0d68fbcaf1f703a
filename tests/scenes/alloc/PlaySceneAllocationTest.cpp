// A test folder of its own: the allocation counter replaces operator new for the whole executable.
#include <gtest/gtest.h>

#include "engine/testing/AllocationCounter.h"
#include "engine/testing/HeadlessWorld.h"
#include "tests/CaseName.h"
#include "tests/scenes/PlaySceneRig.h"

namespace KelvoGame::Bubble {
namespace {

constexpr int kWarmUpFrames = 120;  // pools, work lists and Box2D's blocks reach their size
constexpr int kSteadyFrames = 60;

// A steady frame of the real play scene, its turret waiting, with or without a shot bouncing between
// the walls, makes nothing on the heap: a level runs for minutes and a phone's allocator is slow.
struct Steady {
    const char* name;
    bool withShot;
};

class PlaySceneAllocation : public ::testing::TestWithParam<Steady> {};

TEST_P(PlaySceneAllocation, SteadyFramesAllocateNothing) {
    const bool withShot = GetParam().withShot;
    engine::testing::HeadlessWorld host;
    PlaySceneRig rig(host);
    ASSERT_TRUE(rig.Open(PlaySceneRig::Shipped(1)));
    if (withShot) {
        ASSERT_TRUE(rig.FlyAShot());
    }
    host.StepFrames(kWarmUpFrames);

    const long before = engine::testing::AllocationCount();
    host.StepFrames(kSteadyFrames);
    EXPECT_EQ(engine::testing::AllocationCount() - before, 0);
    if (withShot) {
        EXPECT_TRUE(PlaySceneRig::ShotInFlight());
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, PlaySceneAllocation,
                         ::testing::Values(Steady{"Idle", false}, Steady{"ShotInFlight", true}),
                         kelvotest::CaseName{});

}  // namespace
}  // namespace KelvoGame::Bubble
