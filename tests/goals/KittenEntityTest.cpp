/*
 * Checks that a pooled kitten animates while it is out of its pool and stops when it goes back.
 * SetUp gives the template a skeleton with two idle animations and makes the pool from an inactive
 * instance. The test spawns one kitten, samples the animation on track 0 after every frame, then
 * despawns it and looks at what state it is left in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/PoolExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/testing/WorldTest.h"
#include "goals/KittenEntity.h"

namespace KelvoGame::Bubble::Play {
namespace {

using engine::GameObject;

// A pooled kitten made from its template, on the headless world.
class KittenEntityTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        world().templates().Register("Kitten", [](GameObject& root) {
            auto data = std::make_shared<engine::SkeletonData>("Kitten");
            data->AddAnimation({"idle1", 1.0f, engine::SkeletonData::Motion::Bob, 0.02f});
            data->AddAnimation({"idle2", 1.0f, engine::SkeletonData::Motion::Sway, 5.0f});
            auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
            // The data is moved away here, so both animations have to be added before this call.
            skeleton->SetSkeletonData(std::move(data));
            root.AddComponent<KittenEntity>()->m_spineAnimation = skeleton;
        });
        GameObject* kittenTemplate = engine::Object::Instantiate("Kitten");
        kittenTemplate->SetActive(false);
        m_template = kittenTemplate->GetComponent<KittenEntity>();
        PoolExtensions::CreatePool(m_template, 0, 0);
    }
    // An empty track gives an empty name, which would land in the sampled set as an extra entry
    // and fail the comparison.
    static std::string Playing(const KittenEntity& kitten) {
        const engine::TrackEntry* entry = kitten.m_spineAnimation->state().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }

    KittenEntity* m_template = nullptr;
};

TEST_F(KittenEntityTest, OutOfItsPoolItSwapsBetweenItsTwoIdlesAndBackInItHoldsStill) {
    KittenEntity* kitten = PoolExtensions::SpawnEntity(m_template);
    ASSERT_NE(kitten, nullptr);
    EXPECT_TRUE(kitten->m_spineAnimation->enabled());
    EXPECT_EQ(Playing(*kitten), "idle1");
    EXPECT_TRUE(kitten->m_spineAnimation->state().GetCurrent(0)->loop());

    // A wait is at most 5 s; in 20 s it has swapped both ways.
    std::set<std::string> seen;
    // 1200 frames at 60 a second make the 20 s; reading after each one means no swap is missed.
    for (int frame = 0; frame < 1200; ++frame) {
        StepFrames(1);
        seen.insert(Playing(*kitten));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"idle1", "idle2"}));

    PoolExtensions::Despawn(kitten);
    EXPECT_FALSE(kitten->m_spineAnimation->enabled());
    // The saved index has to read 1 after a despawn, whichever idle was playing last.
    EXPECT_EQ(kitten->m_curSaveIdleIndex(), 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble::Play
