/*
 * Renders the demo scene offscreen, saves frames as PNG files, decodes them again and checks
 * pixels at the places where scene objects stand. World positions are turned into pixels through
 * the scene's main camera, so the tests follow the objects instead of fixed screen coordinates. A
 * position and the screenshot it is compared with must come from the same frame, with no step
 * between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OffscreenFixture.h"
#include "engine/backend/sdl/SdlImageDecoder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/FileReadOperation.h"
#include "scenes/DemoScene.h"

namespace engine::testing {
namespace {

using KelvoGame::DemoScene;

// The demo scene as the executable shows it, drawn offscreen and checked through its screenshots.
class DemoSceneTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        // The scene is registered before it is loaded by name, and the camera is looked up last
        // because it comes with the scene.
        DemoScene::Register(world().scenes());
        ASSERT_TRUE(LoadScene(std::string(DemoScene::kName)));
        camera = Camera::main();
        ASSERT_NE(camera, nullptr);
    }

    // The frame drawn now, written as a PNG and read back, as `--screenshot` leaves it.
    std::shared_ptr<Texture> Screenshot(const std::string& name) {
        // Gives null when the frame cannot be saved, read back or decoded, so callers check the
        // result before sampling pixels.
        const std::filesystem::path file = dataFolder() / "shots" / (name + ".png");
        if (!backend->SaveScreenshot(file)) return nullptr;
        const FileReadOperation::Result read = FileReadOperation::ReadAll(file);
        return read.ok ? SdlImageDecoder().Decode(read.bytes, name) : nullptr;
    }

    // The name must belong to an object in the loaded scene, as the result of the search is used
    // directly.
    Vector3 PositionOf(const char* name) { return GameObject::Find(name)->transform()->position(); }

    Camera* camera = nullptr;
};

struct BubbleCase {
    const char* object;
    int channel;  // 0 red, 1 green, 2 blue: the one that stands out in the bubble's colour
};

class DemoBubbles : public DemoSceneTest, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(DemoBubbles, ShowTheirColourWhereTheyStand) {
    StepFrames(5);
    const std::shared_ptr<Texture> shot = Screenshot("bubbles");
    ASSERT_NE(shot, nullptr);
    // Off the centre, where the colour-blind mark is painted in white.
    const Color32 pixel = PixelAt(*shot, *camera, PositionOf(GetParam().object) + Vector3{-0.25f, -0.1f, 0});
    const int channels[3] = {pixel.r, pixel.g, pixel.b};
    for (int other = 0; other < 3; ++other) {
        if (other == GetParam().channel) continue;
        // The bubble's own channel must lead both others by more than 60: (200, 90, 80) passes for
        // red, while (200, 150, 80) fails because 200 is not above 210.
        EXPECT_GT(channels[GetParam().channel], channels[other] + 60)
            << GetParam().object << " drew (" << channels[0] << ", " << channels[1] << ", " << channels[2]
            << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DemoBubbles,
                         ::testing::Values(BubbleCase{"Bubble_red", 0}, BubbleCase{"Bubble_green", 1},
                                           BubbleCase{"Bubble_blue", 2}));

TEST_F(DemoSceneTest, TweenedBubbleMovesBetweenScreenshots) {
    StepFrames(10);
    const Vector3 before = PositionOf("Slider");
    const std::shared_ptr<Texture> first = Screenshot("before");
    StepFrames(45);
    const Vector3 after = PositionOf("Slider");
    const std::shared_ptr<Texture> second = Screenshot("after");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The distance matters to the checks below: if the bubble had barely moved, it would still
    // cover its old place and the background would not show there.
    ASSERT_GT(after.x - before.x, 1.0f) << "the tween carried it well clear of where it was";

    const Color background = camera->backgroundColor();
    const Vector3 offCentre{-0.25f, -0.1f, 0};
    // Both places are sampled in both pictures. That rules out a bubble that never moved, one
    // drawn twice and one that left its old image behind.
    EXPECT_FALSE(Near(PixelAt(*first, *camera, before + offCentre), background)) << "there at first";
    EXPECT_TRUE(Near(PixelAt(*second, *camera, before + offCentre), background)) << "gone from there";
    EXPECT_FALSE(Near(PixelAt(*second, *camera, after + offCentre), background)) << "there afterwards";
    EXPECT_TRUE(Near(PixelAt(*first, *camera, after + offCentre), background)) << "not there at first";
}

TEST_F(DemoSceneTest, TitleAndSparksAreDrawn) {
    StepFrames(20);
    const std::shared_ptr<Texture> shot = Screenshot("title");
    ASSERT_NE(shot, nullptr);
    const Color background = camera->backgroundColor();
    // Samples a rectangle around the centre every 0.05 units and counts the points that differ
    // from the background by more than the tolerance of 30. For the title that is about 61 by 13
    // points, or some 790 samples, of which more than 50 must be inked.
    auto inkIn = [&](Vector3 centre, float halfWidth, float halfHeight) {
        int inked = 0;
        for (float y = -halfHeight; y <= halfHeight; y += 0.05f)
            for (float x = -halfWidth; x <= halfWidth; x += 0.05f)
                if (!Near(PixelAt(*shot, *camera, centre + Vector3{x, y, 0}), background, 30)) ++inked;
        return inked;
    };
    EXPECT_GT(inkIn(PositionOf("Title"), 1.5f, 0.3f), 50) << "glyphs of the title";
    EXPECT_GT(inkIn(DemoScene::kBurstPosition, 1.5f, 1.5f), 20) << "sparks of the burst";
    // The control for the two counts above: with the same tolerance, an empty area must give
    // exactly 0, so their ink cannot be background noise.
    EXPECT_EQ(inkIn({0.0f, -2.5f, 0.0f}, 3.0f, 0.3f), 0) << "an empty stretch of the scene";
}

}  // namespace
}  // namespace engine::testing
