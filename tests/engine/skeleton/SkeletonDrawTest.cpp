/*
 * Checks where skeletons are drawn and which bounds they report, using the items the null renderer
 * kept from the last frame. The fixture writes a picture into the asset folder, and a test adds a
 * skeleton with a looping animation and steps frames. Only then does it read the pose, the bounds
 * and the drawn items, since all of them follow from the time played.
 */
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
        // The root is a static setting that outlives the test, so TearDown clears it again.
        AssetFolder::SetRoot(dataFolder() / "assets");
        const std::filesystem::path picture = dataFolder() / "assets" / "Resources" / "Sprites" / "chick.png";
        std::filesystem::create_directories(picture.parent_path());
        // A stream does not create folders, so they have to exist by now. Being a temporary, it
        // closes at the end of the statement, and the file is complete before a test loads it.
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
        // The animation is looked up by name, so the data that holds it has to be set first.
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
        // The picture is one unit wide and high at rest, so the size in units equals the scale of
        // the pose.
        EXPECT_NEAR(bounds.size().x, pose.scale, 1e-4f);
        EXPECT_NEAR(bounds.size().y, pose.scale, 1e-4f);
        ASSERT_EQ(drawn().lastFrameItems().size(), 1u);
        EXPECT_EQ(drawn().lastFrameItems()[0].kind, NullRenderer::Kind::Quad);
        EXPECT_EQ(drawn().lastFrameItems()[0].source, skeleton);
        // Removed at once, so that the next round's frame again holds a single item.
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

// A body with an arm one unit to its right; the body turns a quarter, so the arm stands above it,
// drawn at half size after the body.
TEST_F(SkeletonDraw, DrawsEveryPartWhereItsBoneTreePutsIt) {
    auto data = std::make_shared<SkeletonData>("Chick");
    // The returned index is what a child names as its parent, so the body is added before the arm;
    // -1 stands for no parent.
    const int body = data->AddBone({"body", -1, {}, "Sprites/chick"});
    const int arm = data->AddBone({"arm", body, {{1.0f, 0.0f}}, "Sprites/chick", 0.5f});
    data->AddAnimation({"turn", 1.0f, SkeletonData::Motion::Still, 0.0f, {{body, {{0.0f, {}, 90.0f}}}}});
    GameObject* object = GameObject::Create("Chick");
    object->transform()->SetPosition({1.0f, -1.0f, 0.0f});
    auto* skeleton = object->AddComponent<SkeletonAnimation>();
    skeleton->SetSkeletonData(std::move(data));
    skeleton->state().SetAnimation(0, "turn", true);
    StepFrames(2);

    const SkeletonAnimation::BoneAxes armAxes = skeleton->BoneWorld(arm);
    // The arm's (1, 0) turned a quarter is (0, 1), and with the object's (1, -1) added it is (1,
    // 0).
    EXPECT_NEAR(armAxes.origin.x, 1.0f, 1e-5f);
    EXPECT_NEAR(armAxes.origin.y, 0.0f, 1e-5f);
    ASSERT_EQ(drawn().lastFrameItems().size(), 2u);
    const Bounds box = skeleton->bounds();
    // The body covers y from -1.5 to -0.5 and the arm, half a unit high around 0, from -0.25 to
    // 0.25; the box has to hold both.
    EXPECT_NEAR(box.min().y, -1.5f, 1e-4f);
    EXPECT_NEAR(box.max().y, 0.25f, 1e-4f) << "the half-size arm's top";
}

}  // namespace
}  // namespace engine
