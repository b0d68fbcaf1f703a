#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/DeveloperKeys.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/backend/OffscreenFixture.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "scenes/GameScenes.h"

namespace KelvoGame::Bubble {
namespace {

namespace fs = std::filesystem;

// The kernel scene as the game starts it, drawn offscreen.
class KernelDeveloperAids : public engine::testing::OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        engine::Time::SetTargetFrameRate(0);
        RegisterGameScenes(world().scenes());
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(StepUntil(
            [] {
                const SceneManager* shell = CachedComponent<SceneManager>::Instance();
                return shell && shell->CurrentScene() && !shell->IsInSceneTransition();
            },
            240));
    }
    void Press(engine::KeyCode key) {
        input().KeyDown(key);
        StepFrames(1);
        input().KeyUp(key);
        StepFrames(1);
    }
};

// The start-up paces the game to 60 frames a second; the readout starts hidden, shows the rate on its
// key and hides again on the next press.
TEST_F(KernelDeveloperAids, TheFrameRateReadoutIsHiddenUntilItsKeyIsPressed) {
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    const auto* keys = engine::Object::FindObjectOfType<DeveloperKeys>();
    ASSERT_NE(keys, nullptr);
    engine::GameObject* readout = keys->m_fpsReadout.get();
    ASSERT_NE(readout, nullptr);
    EXPECT_FALSE(readout->activeSelf());

    Press(engine::KeyCode::F1);
    EXPECT_TRUE(readout->activeSelf());
    StepFrames(40);
    EXPECT_EQ(readout->GetComponent<engine::TextMesh>()->text, "60.00 FPS");
    Press(engine::KeyCode::F1);
    EXPECT_FALSE(readout->activeSelf());
}

// The capture key writes the screen as drawn into the data folder, named by the second it was taken in.
TEST_F(KernelDeveloperAids, TheCaptureKeyWritesTheScreenIntoTheDataFolder) {
    logs().Clear();
    input().KeyDown(engine::KeyCode::F12);
    StepFrames(1);
    input().KeyUp(engine::KeyCode::F12);
    fs::path shot;
    for (const std::string& line : logs().Lines())
        if (line.find("path = ") != std::string::npos) shot = line.substr(line.find("path = ") + 7);
    ASSERT_FALSE(shot.empty()) << ::testing::PrintToString(logs().Lines());
    EXPECT_EQ(shot.parent_path(), dataFolder());
    EXPECT_EQ(shot.extension(), ".png");
    EXPECT_TRUE(fs::is_regular_file(shot));
    EXPECT_GT(fs::file_size(shot), 0u);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
