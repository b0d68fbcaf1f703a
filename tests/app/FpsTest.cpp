/*
 * Drives the frame rate readout through frames of fixed length on a headless world and reads back
 * its text and colour. The average appears once half a second of scaled time has gathered, so the
 * frame counts are chosen to run just past that point.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Fps.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::Bubble {
namespace {

using engine::Color;

class FpsTest : public engine::testing::WorldTest {
protected:
    // The TextMesh goes on before Fps, so it is there whenever Fps looks for it.
    engine::TextMesh* MakeReadout() {
        engine::GameObject* object = engine::GameObject::Create("Fps");
        engine::TextMesh* text = object->AddComponent<engine::TextMesh>();
        object->AddComponent<Fps>();
        return text;
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i)
            world().Frame(seconds);
    }
};

TEST_F(FpsTest, ShowsTheAverageOfEachHalfSecondInItsColour) {
    // 31 frames at 60 a second last 0.517 s, 11 at 20 last 0.55 s and 5 at 8 last 0.625 s.
    const struct {
        float frameTime;
        int frames;  // enough to pass half a second
        const char* text;
        Color color;
    } cases[] = {
        {1.0f / 60.0f, 31, "60.00 FPS", Color::green()},
        {1.0f / 20.0f, 11, "20.00 FPS", Color::yellow()},
        {1.0f / 8.0f, 5, "8.00 FPS", Color::red()},
    };
    for (const auto& c : cases) {
        engine::TextMesh* text = MakeReadout();
        Frames(c.frames, c.frameTime);
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(text->color(), c.color) << c.text;
    }
}

// A paused game runs frames of no scaled time; the readout waits instead of dividing by zero.
TEST_F(FpsTest, PausedFramesAreLeftOut) {
    engine::TextMesh* text = MakeReadout();
    StepFrames(1);
    engine::Time::SetTimeScale(0.0f);
    StepFrames(120);
    EXPECT_EQ(text->text, "");
    engine::Time::SetTimeScale(1.0f);
    // With the frame before the pause this makes 31 frames of scaled time. Had the 120 paused ones
    // been counted too, the readout would be far above 60.
    StepFrames(30);
    EXPECT_EQ(text->text, "60.00 FPS");
}

TEST_F(FpsTest, WithoutTextItTurnsItselfOffAfterOneLine) {
    Fps* fps = engine::GameObject::Create("Fps")->AddComponent<Fps>();
    StepFrames(40);
    EXPECT_FALSE(fps->enabled());
    EXPECT_EQ(logs().lines().size(), 1u);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Info, "Fps needs a TextMesh component"));
}

}  // namespace
}  // namespace KelvoGame::Bubble
