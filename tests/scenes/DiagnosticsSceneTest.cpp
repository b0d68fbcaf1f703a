/*
 * Loads the diagnostics scene and the game's kernel scene, checks which test components each one
 * holds, and follows the halo as it moves with the sliding bubble. SetUp registers the scenes of
 * both with the world first, because the tests load them by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SyncPosition.h"
#include "core/TestEventDispatch.h"
#include "core/TestProbability.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"
#include "scenes/DiagnosticsScene.h"
#include "scenes/GameScenes.h"

namespace KelvoGame {
namespace {

class DiagnosticsSceneTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        DiagnosticsScene::Register(world().scenes());
        Bubble::RegisterGameScenes(world().scenes());
    }
};

// The developers' scene runs its test components and its halo follows the sliding bubble in x and y,
// keeping its own depth behind it.
TEST_F(DiagnosticsSceneTest, ItsHaloFollowsTheSlidingBubbleBehindIt) {
    ASSERT_TRUE(LoadScene(std::string(DiagnosticsScene::kName)));
    engine::GameObject* bubble = engine::GameObject::Find("Bubble");
    engine::GameObject* halo = engine::GameObject::Find("Halo");
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(halo, nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<TestEventDispatch>(), nullptr);
    EXPECT_NE(engine::Object::FindObjectOfType<Bubble::TestProbability>(), nullptr);
    // Looks four times, 15 frames apart. The bubble must already be past its start in x, so a halo
    // that agrees with a bubble at rest is not enough.
    for (int step = 0; step < 4; ++step) {
        StepFrames(15);
        const engine::Vector3 at = bubble->transform()->position();
        const engine::Vector3 follows = halo->transform()->position();
        EXPECT_GT(at.x, DiagnosticsScene::kSliderStart.x) << step;
        EXPECT_FLOAT_EQ(follows.x, at.x) << step;
        EXPECT_FLOAT_EQ(follows.y, at.y) << step;
        // Compared with the constant and not with the bubble's z: a halo that copied the whole
        // position would fail here.
        EXPECT_FLOAT_EQ(follows.z, DiagnosticsScene::kHaloDepth) << step;
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The game's own scenes carry none of the developers' test components.
TEST_F(DiagnosticsSceneTest, TheKernelSceneHasNoTestComponents) {
    ASSERT_TRUE(LoadScene("KernelScene"));
    // Components added during the first updates get the chance to appear before their absence is
    // checked.
    StepFrames(2);
    EXPECT_EQ(engine::Object::FindObjectOfType<TestEventDispatch>(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<Bubble::TestProbability>(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<SyncPosition>(), nullptr);
}

}  // namespace
}  // namespace KelvoGame
