#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/AssetFolder.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// Skeletons drawn through the null renderer: a 1 x 1 unit picture (100 pixels at the default 100 a
// unit) under the asset folder.
class SkeletonDraw : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        AssetFolder::SetRoot(dataFolder() / "assets");
        const std::filesystem::path picture = dataFolder() / "assets" / "Resources" / "Sprites" / "chick.png";
        std::filesystem::create_directories(picture.parent_path());
        std::ofstream(picture, std::ios::binary) << PngHeader(100, 100);
    }
    void TearDown() override {
        AssetFolder::SetRoot({});
        RenderTest::TearDown();
    }

    SkeletonAnimation* AddSkeleton(const char* sprite, SkeletonData::Motion motion, float amount) {
        auto data = std::make_shared<SkeletonData>("Chick", sprite);
        data->AddAnimation({"move", 1.0f, motion, amount});
        GameObject* object = GameObject::Create("Chick");
        object->transform()->SetPosition({1.0f, -1.0f, 0.0f});
        auto* skeleton = object->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(std::move(data));
        skeleton->state().SetAnimation(0, "move", true);
        return skeleton;
    }
};

TEST_F(SkeletonDraw, DrawsItsSpriteWhereThePosePutsIt) {
    struct Case {
        SkeletonData::Motion motion;
        float amount;
    };
    for (const Case c : {Case{SkeletonData::Motion::Hop, 0.5f}, Case{SkeletonData::Motion::Pulse, 0.5f}}) {
        SkeletonAnimation* skeleton = AddSkeleton("Sprites/chick", c.motion, c.amount);
        StepFrames(20);  // a third of the way into the cycle, well away from rest

        const SkeletonPose pose = skeleton->pose();
        EXPECT_TRUE(pose.offset.y > 0.1f || pose.scale > 1.1f) << "the pose moved the sprite";
        const Bounds bounds = skeleton->bounds();
        EXPECT_NEAR(bounds.center.x, 1.0f + pose.offset.x, 1e-4f);
        EXPECT_NEAR(bounds.center.y, -1.0f + pose.offset.y, 1e-4f);
        EXPECT_NEAR(bounds.size().x, pose.scale, 1e-4f);
        EXPECT_NEAR(bounds.size().y, pose.scale, 1e-4f);
        ASSERT_EQ(drawn().lastFrameItems().size(), 1u);
        EXPECT_EQ(drawn().lastFrameItems()[0].kind, NullRenderer::Kind::Quad);
        EXPECT_EQ(drawn().lastFrameItems()[0].source, skeleton);
        GameObject::DestroyImmediate(skeleton->gameObject());
    }
}

TEST_F(SkeletonDraw, WithoutItsPictureItStillPlaysAndDrawsNothing) {
    SkeletonAnimation* skeleton = AddSkeleton("Sprites/missing", SkeletonData::Motion::Hop, 0.5f);
    StepFrames(20);

    EXPECT_GT(skeleton->pose().offset.y, 0.1f);
    EXPECT_TRUE(drawn().lastFrameItems().empty());
    EXPECT_TRUE(logs().Contains("Sprites/missing"));
}

}  // namespace
}  // namespace engine
