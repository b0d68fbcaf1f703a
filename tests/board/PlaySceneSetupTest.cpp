#include <gtest/gtest.h>

#include <memory>

#include "board/CameraResize.h"
#include "board/EntityType.h"
#include "board/GamePlayBackground.h"
#include "board/GamePlaySceneLoader.h"
#include "board/TestHex.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame::Bubble {
namespace {

struct ModeCase {
    TargetType target;
    bool hasMode;
    GameModeType mode;
};

class GameModeTable : public testing::TestWithParam<ModeCase> {};

TEST_P(GameModeTable, ChoosesTheModeOfTheGoal) {
    const GamePlaySceneLoader::GameModeEntry* entry = GamePlaySceneLoader::GameModeOf(GetParam().target);
    ASSERT_EQ(entry != nullptr, GetParam().hasMode);
    if (entry) {
        EXPECT_EQ(entry->modeType, GetParam().mode);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameModeTable,
                         testing::Values(ModeCase{TargetType::Collection, true, GameModeType::CLASSIC},
                                         ModeCase{TargetType::SaveAnimal, true, GameModeType::CLASSIC},
                                         ModeCase{TargetType::DestroyDevil, true, GameModeType::HIT},
                                         ModeCase{TargetType::SaveGhost, true, GameModeType::WHEEL},
                                         ModeCase{TargetType::None, false, GameModeType::CLASSIC},
                                         ModeCase{static_cast<TargetType>(9), false, GameModeType::CLASSIC}));

TEST(CameraResize, ShowsTheFixedWidthOnEveryScreenShape) {
    EXPECT_NEAR(CameraResize::OrthographicSizeFor({1080.0f, 1920.0f}, 6.4f), 5.69f, 0.01f);
    EXPECT_NEAR(CameraResize::OrthographicSizeFor({1920.0f, 1080.0f}, 6.4f), 1.8f, 0.01f);
}

class PlayFrames : public engine::testing::WorldTest {};

TEST_F(PlayFrames, AppliesTheWidthAtStartAndAfterEachResize) {
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject* eye = engine::GameObject::Create("GameCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(1.0f);
    eye->AddComponent<CameraResize>();
    StepFrames(1);
    EXPECT_NEAR(camera->orthographicSize(), 5.69f, 0.01f);
    engine::Screen::SetSize(1920, 1080);
    StepFrames(1);
    EXPECT_NEAR(camera->orthographicSize(), 1.8f, 0.01f);
}

TEST_F(PlayFrames, LevelDataFromSettingsIsKeptOnlyForTheLevelAskedFor) {
    auto four = std::make_shared<LevelItemFullDefinition>();
    four->m_levelName = 4;
    EXPECT_EQ(GamePlaySceneLoader::LoadLevelDataFromSettings(4, four), four);
    const auto five = GamePlaySceneLoader::LoadLevelDataFromSettings(5, four);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->m_levelName, 5);
}

TEST_F(PlayFrames, NightLevelsTakeTheSecondBackgroundPicture) {
    auto& background = *engine::GameObject::Create("Background")->AddComponent<GamePlayBackground>();
    background.m_episodeFileName = {"day.jpg", "night.jpg"};
    for (int level : {10, 14, 15, 19})
        EXPECT_EQ(background.PictureFileName(level), "night.jpg") << level;
    EXPECT_EQ(background.PictureFileName(11), "day.jpg");
    background.m_episodeFileName = {"only.jpg"};
    for (int level : {10, 11})
        EXPECT_EQ(background.PictureFileName(level), "only.jpg") << level;
}

TEST(TestHex, WrapsIntoTheRing) {
    EXPECT_EQ(TestHex::wrap(-3), 47);
    EXPECT_EQ(TestHex::wrap(53), 3);
    EXPECT_EQ(TestHex::wrap(-50), 0);
}

TEST(EntityType, NamesRoundTripAndUnknownNamesAreNone) {
    EXPECT_EQ(EntityType::NameToType("Particle_Bucket_Collection"),
              EntityType::Type::Particle_Bucket_Collection);
    EXPECT_EQ(EntityType::TypeToName(EntityType::Type::Wall), "Wall");
    EXPECT_EQ(EntityType::NameToType("wall"), EntityType::Type::None);
}

}  // namespace
}  // namespace KelvoGame::Bubble
