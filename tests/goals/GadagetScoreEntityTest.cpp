/*
 * Drives a pooled score label through its life on a stepped world: spawned, given points, timed
 * out and handed back. SetUp makes an inactive instance of a registered template and builds the
 * pool from it. Spawn takes a label out, subscribes the fixture's counter and starts the show; the
 * tests then step frames and read both label and counter. The counter proves that a show ends
 * once, whichever way it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/PoolExtensions.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/testing/WorldTest.h"
#include "goals/GadagetScoreEntity.h"

namespace KelvoGame::Bubble::Play {
namespace {

using engine::GameObject;

// A pooled gadget label with a text and an animator whose "Main" state it plays, going after a second
// without points.
class GadagetScoreEntityTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        world().templates().Register("GadgetScore", [](GameObject& root) {
            auto moods = std::make_shared<engine::AnimatorController>();
            moods->AddState("Idle", 1.0f, true).AddState("Main", 0.5f);
            auto* animator = root.AddComponent<engine::Animator>();
            animator->SetController(moods);
            auto* label = root.AddComponent<GadagetScoreEntity>();
            label->textMesh = GameObject::Create("Text", root.transform())->AddComponent<engine::TextMesh>();
            label->animator = animator;
            label->fadeOutDelay = 1.0f;
        });
        GameObject* original = engine::Object::Instantiate("GadgetScore");
        // Kept inactive because it is only the pool's template, not a label on show.
        original->SetActive(false);
        m_template = original->GetComponent<GadagetScoreEntity>();
        PoolExtensions::CreatePool(m_template, 0, 0);
    }
    GadagetScoreEntity* Spawn() {
        GadagetScoreEntity* label = PoolExtensions::SpawnEntity(m_template);
        // Needed for every spawned label, since a label drops its listeners when it times out.
        label->OnTimeoutEvent.Subscribe(this, &GadagetScoreEntityTest::OnTimeout);
        label->SetScore(100);
        label->PlayAnim();
        return label;
    }
    void OnTimeout() { ++timeouts; }

    GadagetScoreEntity* m_template = nullptr;
    int timeouts = 0;
};

TEST_F(GadagetScoreEntityTest, PointsAddedWhileShownKeepItUpAndItGoesOnceAfterTheDelay) {
    GadagetScoreEntity* label = Spawn();
    EXPECT_TRUE(label->animator->GetCurrentAnimatorStateInfo(0).IsName("Main"));
    EXPECT_TRUE(label->TimerIsRunning());
    StepFrames(45);
    // The first delay would run out at frame 60. Adding points at frame 45 moves the end to about
    // frame 105, so the label is still up at frame 90.
    label->AddScore(50);
    EXPECT_EQ(label->Score(), 150);
    StepFrames(45);
    EXPECT_TRUE(label->IsSpawned()) << "the added points started the delay again";
    ASSERT_TRUE(StepUntil([label] { return !label->IsSpawned(); }, 60));
    EXPECT_TRUE(label->IsTimeOut());
    EXPECT_EQ(timeouts, 1);
    // Checked before the late AddScore below, which is expected to log an error.
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());

    label->AddScore(50);
    EXPECT_EQ(label->Score(), 150);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "AddScore, Timeout"));
    label->OnTimeoutEvent.Raise();
    EXPECT_EQ(timeouts, 1) << "its listeners went with it";
}

TEST_F(GadagetScoreEntityTest, ItsGadgetLeavingSendsItAtOnceAndOnlyOnce) {
    GadagetScoreEntity* label = Spawn();
    label->OnGadageExit();
    EXPECT_FALSE(label->IsSpawned());
    // Both late calls must do nothing. A second despawn would put the label in the pool twice, and
    // the two spawns below would return the same pointer.
    label->OnGadageExit();
    label->OnTimeOut();
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(PoolExtensions::SpawnEntity(m_template), label) << "back in its pool";
    EXPECT_FALSE(label->IsTimeOut()) << "a new spawn starts afresh";
    EXPECT_NE(PoolExtensions::SpawnEntity(m_template), label) << "put in once, handed out once";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble::Play
