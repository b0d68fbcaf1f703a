/*
 * Exercises the parts of a play scene around the board: picking the game mode, level data and
 * background picture, fitting the camera, stopping bubbles at the bottom line, and a few small
 * helpers. Tables of cases feed the mode and bottom-line tests. The camera and bottom-line tests
 * build their objects first and then call StepFrames, since those components do their work as
 * frames advance. The others call a method and check its result at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board/CameraResize.h"
#include "board/EmptyGridEntity.h"
#include "board/EntityType.h"
#include "board/GamePlayBackground.h"
#include "board/GamePlaySceneLoader.h"
#include "board/LevelBottomCollision.h"
#include "board/TestHex.h"
#include "board/TestJaggedArray.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"
#include "rules/GameMode.h"

namespace KelvoGame::Bubble {
namespace {

class PlayFrames : public engine::testing::WorldTest {};

struct ModeCase {
    TargetType target;
    bool hasMode;
    // Not read when hasMode is false, so CLASSIC in those rows is a filler.
    GameModeType mode;
};

class GameModeTable : public PlayFrames, public testing::WithParamInterface<ModeCase> {};

TEST_P(GameModeTable, AddsTheModeOfTheGoal) {
    engine::GameObject* root = engine::GameObject::Create("Objects");
    Play::GameMode* mode = GamePlaySceneLoader::SetupGameMode(*root, GetParam().target);
    ASSERT_EQ(mode != nullptr, GetParam().hasMode);
    // Holds for the rows without a mode too: both sides are null, which shows that nothing was
    // added to the root.
    EXPECT_EQ(root->GetComponent<Play::GameMode>(), mode);
    if (mode) {
        EXPECT_EQ(mode->m_modeType(), GetParam().mode);
    }
}

// Two goals share CLASSIC. The last two rows, None and a raw 9, must add no mode instead of
// falling back to one.
INSTANTIATE_TEST_SUITE_P(Cases, GameModeTable,
                         testing::Values(ModeCase{TargetType::Collection, true, GameModeType::CLASSIC},
                                         ModeCase{TargetType::SaveAnimal, true, GameModeType::CLASSIC},
                                         ModeCase{TargetType::DestroyDevil, true, GameModeType::HIT},
                                         ModeCase{TargetType::SaveGhost, true, GameModeType::WHEEL},
                                         ModeCase{TargetType::None, false, GameModeType::CLASSIC},
                                         ModeCase{static_cast<TargetType>(9), false, GameModeType::CLASSIC}));

TEST_F(PlayFrames, AppliesTheWidthAtStartAndAfterEachResize) {
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject* eye = engine::GameObject::Create("GameCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    // A start value far from both expected sizes, so a camera left untouched cannot pass.
    camera->SetOrthographicSize(1.0f);
    eye->AddComponent<CameraResize>();
    StepFrames(1);
    // The size is half the visible height, and the half-width is held at 3.2 units: 3.2 * 1920 /
    // 1080 = 5.69 here, and 3.2 * 1080 / 1920 = 1.8 once the screen is turned.
    EXPECT_NEAR(camera->orthographicSize(), 5.69f, 0.01f);
    engine::Screen::SetSize(1920, 1080);
    StepFrames(1);
    EXPECT_NEAR(camera->orthographicSize(), 1.8f, 0.01f);
}

TEST_F(PlayFrames, LevelDataFromSettingsIsKeptOnlyForTheLevelAskedFor) {
    auto four = std::make_shared<LevelItemFullDefinition>();
    four->m_levelName = 4;
    // The level matches, so the very same shared record comes back.
    EXPECT_EQ(GamePlaySceneLoader::LoadLevelDataFromSettings(4, four), four);
    // Level 4's record does not fit a request for level 5, so a different one must be returned,
    // carrying the number asked for.
    const auto five = GamePlaySceneLoader::LoadLevelDataFromSettings(5, four);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->m_levelName, 5);
}

TEST_F(PlayFrames, NightLevelsTakeTheSecondBackgroundPicture) {
    auto& background = *engine::GameObject::Create("Background")->AddComponent<GamePlayBackground>();
    background.m_episodeFileName = {"day.jpg", "night.jpg"};
    // Divided by five, these levels leave 0, 4, 0 and 4; level 11 leaves 1 and gets the first
    // picture.
    for (int level : {10, 14, 15, 19})
        EXPECT_EQ(background.PictureFileName(level), "night.jpg") << level;
    EXPECT_EQ(background.PictureFileName(11), "day.jpg");
    // With a single picture there is no second one to take, so level 10 must get the first as
    // well.
    background.m_episodeFileName = {"only.jpg"};
    for (int level : {10, 11})
        EXPECT_EQ(background.PictureFileName(level), "only.jpg") << level;
}

struct BottomCase {
    const char* name;
    const char* tag;
    float startY;
    float upward;  // the body's starting speed up
    // Stopping means two things together: the body turns Kinematic and the callback runs exactly
    // once.
    bool stops;
};

class LevelBottom : public PlayFrames, public testing::WithParamInterface<BottomCase> {};

// A falling bubble's body carries the detector on a child; the line under the play area is a trigger.
TEST_P(LevelBottom, StopsAFallingBodyOnTheTaggedLineOnly) {
    engine::GameObject* line = engine::GameObject::Create("Line");
    line->SetTag(GetParam().tag);
    auto* edge = line->AddComponent<engine::EdgeCollider2D>();
    edge->SetIsTrigger(true);
    edge->SetPoints({{-5.0f, -1.0f}, {5.0f, -1.0f}});
    engine::GameObject* bubble = engine::GameObject::Create("Bubble");
    bubble->transform()->SetPosition({0.0f, GetParam().startY, 0.0f});
    auto* body = bubble->AddComponent<engine::Rigidbody2D>();
    body->SetVelocity({0.0f, GetParam().upward});
    engine::GameObject* child = engine::GameObject::Create("Collider", bubble->transform());
    // With radius 0.3, a bubble starting at height 0 touches the line at -1 after falling 0.7
    // units.
    child->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    // The detector sits on the child while the body checked below is on the parent, so a hit has
    // to act on the parent's body.
    auto* detector = child->AddComponent<LevelBottomCollision>();
    int hits = 0;
    // Set before any frame runs, so that no contact can come ahead of the counter.
    detector->onHitLevelBottom =
        engine::Delegate<void(engine::Collider2D*)>::FromCallable([&hits](engine::Collider2D*) { ++hits; });
    StepFrames(40);
    EXPECT_EQ(body->bodyType() == engine::RigidbodyType2D::Kinematic, GetParam().stops) << GetParam().name;
    // Frames go on after the contact, so a count of 1 also shows that the hit is not reported
    // again.
    EXPECT_EQ(hits, GetParam().stops ? 1 : 0) << GetParam().name;
}

// The untagged row falls exactly like the first, so only the tag can explain its different result.
// The last row keeps the tag but starts below the line and crosses it upwards.
INSTANTIATE_TEST_SUITE_P(Cases, LevelBottom,
                         testing::Values(BottomCase{"falling onto the line", "levelBottom", 0.0f, 0.0f, true},
                                         BottomCase{"an untagged line", "Untagged", 0.0f, 0.0f, false},
                                         BottomCase{"rising through the line", "levelBottom", -3.0f, 12.0f,
                                                    false}));

TEST_F(PlayFrames, TheJaggedArrayTestLabelsEveryTimeThenTheMean) {
    auto& test = *engine::GameObject::Create("Test")->AddComponent<TestJaggedArray>();
    // With no times there is no mean to show, and the label is empty.
    EXPECT_EQ(test.TimeLabel(), "");
    test.m_time = {3, 6};
    // Each time brings its own separator, so one also stands before the bar. The mean keeps its
    // fraction: (3 + 6) / 2 = 4.5.
    EXPECT_EQ(test.TimeLabel(), "3ms ### 6ms ###  | avg=4.5");
}

TEST_F(PlayFrames, AnEmptyCellMarkerFitsItsSpriteInsideTheCell) {
    engine::GameObject* object = engine::GameObject::Create("EmptyGrid");
    // The depth scale of 3 is there to show that fitting the sprite leaves z alone.
    object->transform()->SetLocalScale({1.0f, 1.0f, 3.0f});
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    // 128 x 64 pixels: 1.28 x 0.64 units, the width decides.
    renderer->SetSprite(engine::Sprite::Create(std::make_shared<engine::Texture>(128, 64)));
    auto* marker = object->AddComponent<EmptyGridEntity>();
    marker->spriteRender = renderer;
    marker->UpdateRadius(0.39f);
    // A radius of 0.39 makes the cell 0.78 across, so the width of 1.28 needs a scale of about
    // 0.609. Using it for y as well keeps the picture's shape, with a height of 0.39.
    EXPECT_NEAR(object->transform()->localScale().x, 0.78f / 1.28f, 1e-5f);
    EXPECT_NEAR(object->transform()->localScale().y, 0.78f / 1.28f, 1e-5f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().z, 3.0f);
    EXPECT_FALSE(marker->EnablePhysics());  // no body of its own
}

// The ring has 50 places, 0 to 49. In C++ the remainder takes the sign of the left operand, so -3
// % 50 is -3 and must still be lifted to 47, while -50 must land on 0 and not on 50.
TEST(TestHex, WrapsIntoTheRing) {
    EXPECT_EQ(TestHex::wrap(-3), 47);
    EXPECT_EQ(TestHex::wrap(53), 3);
    EXPECT_EQ(TestHex::wrap(-50), 0);
}

TEST(EntityType, NamesRoundTripAndUnknownNamesAreNone) {
    EXPECT_EQ(EntityType::NameToType("Particle_Bucket_Collection"),
              EntityType::Type::Particle_Bucket_Collection);
    EXPECT_EQ(EntityType::TypeToName(EntityType::Type::Wall), "Wall");
    // Names are matched with their case, so "wall" is unknown although "Wall" exists, and an
    // unknown name yields None.
    EXPECT_EQ(EntityType::NameToType("wall"), EntityType::Type::None);
}

}  // namespace
}  // namespace KelvoGame::Bubble
