/*
 * Starts the game from its kernel scene, waits for the main menu and then opens the play scene to
 * check what its set-up leaves behind. Some tests go through the scene manager and let the loader
 * do the whole set-up, then read the game state, the play settings and the log. Others take the
 * loader away first and call the wall, bubble and background code by hand on a fixed play area.
 * Loads and animations run over frames, so a test has to step the world until a condition holds
 * before it reads a result. The last test needs none of this and builds a block of bubbles in a
 * bare world.
 */
#include <gtest/gtest.h>

#include "rules/BubbleAnimationManager.h"

#include <memory>
#include <string>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/LevelScene.h"
#include "app/LoadingUI.h"
#include "app/LoadingUIManager.h"
#include "app/SceneManager.h"
#include "app/SceneSettings.h"
#include "board/BubbleEntity.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleManager.h"
#include "board/CreateBubbles.h"
#include "board/EnvColliderManager.h"
#include "board/GameEnv.h"
#include "board/GameLevel.h"
#include "board/GamePlayBackground.h"
#include "board/GamePlayScene.h"
#include "board/GamePlaySceneLoader.h"
#include "board/GameState.h"
#include "board/GridSpaceContainer.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnSetupGamePlayBackgroundEvent.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/WorldTest.h"
#include "rules/GameMode.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelLauncher.h"

namespace KelvoGame::Bubble {
namespace {

using Type = SceneInfo::Type;

// The game from its kernel scene on a headless world, and the play scene in it.
class PlaySceneTest : public engine::testing::WorldTest {
protected:
    // The scenes are registered first because the load finds the kernel scene by its name. If the
    // main menu is not reached, the fatal check fails SetUp and the test body does not run.
    void SetUp() override {
        RegisterGameScenes(world().scenes());
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(Reach(Type::MainMenu));
    }

    // Can be null in the first frames after the kernel scene is asked for, so Reach looks it up
    // again on each frame instead of keeping a pointer.
    static SceneManager* Scenes() { return CachedComponent<SceneManager>::Instance(); }
    // A scene counts as reached when it is current and the transition to it is over; its type
    // alone could already match while the change is still running. Returns false once maxFrames
    // have passed.
    bool Reach(Type type, int maxFrames = 240) {
        return StepUntil(
            [type] {
                SceneManager* scenes = Scenes();
                return scenes && !scenes->IsInSceneTransition() && scenes->CurrentScene() &&
                       scenes->CurrentScene()->SceneType() == type;
            },
            maxFrames);
    }
    // Waits up to 120 frames for the error. Nothing is cleared here, so a matching error logged
    // before the call counts as well.
    bool Logged(const char* error) {
        return StepUntil([&] { return logs().Contains(engine::LogLevel::Error, error); }, 120);
    }
    // Back at the level select from the play of `levelName`, the overlay gone.
    void ExpectBackAtLevelSelect(int levelName) {
        // A failed ASSERT leaves just this helper and not the calling test, so the callers make it
        // their last step.
        ASSERT_TRUE(Reach(Type::Level));
        const auto& back = LevelScene::Instance->m_sceneSetting;
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->m_isFromGamePlay);
        EXPECT_EQ(back->m_levelName, levelName);
        // The loading overlay may outlast the transition, so it gets 40 more frames before its
        // object must be inactive.
        StepFrames(40);
        EXPECT_FALSE(LoadingUIManager::Instance()->m_loadingUI->gameObject()->activeSelf());
    }
    // Builds settings whose level number and definition are chosen apart, so a test can make them
    // disagree: Settings(5, 4) asks for level 5 but carries the definition of level 4. With
    // definitionOf 0 the definition stays unset and the set-up has to find it by the number.
    static std::shared_ptr<GamPlaySettings> Settings(int levelName, int definitionOf) {
        auto settings = std::make_shared<GamPlaySettings>();
        settings->m_levelName = levelName;
        if (definitionOf > 0) settings->m_levelDefinition = LevelManager::Instance()->LoadLevel(definitionOf);
        return settings;
    }
    // The play scene as the board sees it, with nothing set up: its loader is taken away first.
    void OpenWithoutSetUp() {
        // This has to come before the load below: a loader still present would set the scene up by
        // itself, and the tests could no longer make each set-up call on its own.
        engine::Object::DestroyImmediate(engine::Object::FindObjectOfType<GamePlaySceneLoader>());
        world().scenes().LoadSceneAsync("GamePlayScene");
        ASSERT_TRUE(StepUntil([] { return GamePlayScene::Instance() != nullptr; }, 10));
        StepFrames(3);  // announced, and refused by the manager: nothing sets it up
        // Both objects belong to the play scene, so they are looked up after it has opened.
        level = CachedComponent<GameLevel>::Instance();
        env = EnvColliderManager::Instance();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(env, nullptr);
        // Spans x from -3 to 3 and y from -4 to 4. It is given by hand because no set-up has
        // worked one out, and the wall tests measure against these edges.
        engine::Rect area{-3.0f, -4.0f, 6.0f, 8.0f};
        level->UpdatePlayArea(area);
        // Drops what opening the scene logged, so that later checks see just the lines of the
        // calls under test.
        logs().Clear();
    }

    // Null until OpenWithoutSetUp has run; the scene owns both objects.
    GameLevel* level = nullptr;
    EnvColliderManager* env = nullptr;
};

// What the settings ask for, followed by what must be played. With levelName 0 a null settings
// pointer is passed and definitionOf is not used.
struct SetupCase {
    const char* name;
    int levelName;     // 0: no settings
    int definitionOf;  // the level whose definition the settings carry; 0 for none
    int playedLevel;
    bool fromLevelScene;
};

class PlaySetup : public PlaySceneTest, public testing::WithParamInterface<SetupCase> {};

TEST_P(PlaySetup, PlaysTheLevelAskedForInTheModeOfItsGoal) {
    const SetupCase& c = GetParam();
    Scenes()->LoadScene(Type::GamePlay, c.levelName ? Settings(c.levelName, c.definitionOf) : nullptr);
    ASSERT_TRUE(Reach(Type::GamePlay)) << c.name;
    GameState* state = GamePlayScene::Instance()->m_gameState();
    // The scene being current does not mean play has begun, so the state gets up to 120 more
    // frames to become Running.
    ASSERT_TRUE(StepUntil([state] { return state->m_state() == GameState::State::Running; }, 120)) << c.name;
    EXPECT_TRUE(state->m_gameIsLoadedSuccessful());
    PlaySceneSettings* play = CachedComponent<PlaySceneSettings>::Instance();
    EXPECT_EQ(play->m_levelName, c.playedLevel) << c.name;
    EXPECT_EQ(play->m_isFromLevelScene, c.fromLevelScene) << c.name;
    ASSERT_NE(play->levelDefinition, nullptr);
    // The number and the definition must agree. In the case {5, 4} the settings arrive with the
    // definition of level 4, yet the one in play at the end must be that of level 5.
    EXPECT_EQ(play->levelDefinition->m_levelName, c.playedLevel) << c.name;
    Play::GameMode* mode = GamePlayScene::m_gameMode();
    ASSERT_NE(mode, nullptr);
    // The mode sits on the object root itself, not on a child of it.
    EXPECT_EQ(mode->transform(), GamePlayScene::m_gameEnv()->m_objectRootTr());
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaySetup,
                         testing::Values(SetupCase{"no settings play the test level", 0, 0, 1, false},
                                         SetupCase{"the level's own definition", 3, 3, 3, true},
                                         SetupCase{"another level's definition is read again", 5, 4, 5,
                                                   true}));

// The two cases stop the set-up at different steps: level 999 has no definition to find, while
// level 3 has one but its goal leads to no mode.
struct FailureCase {
    const char* name;
    int levelName;
    bool goalWithoutMode;  // the settings carry the level's definition with its goal taken off
    const char* error;
};

class PlaySetupFailure : public PlaySceneTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(PlaySetupFailure, LogsItsErrorAndTakesThePlayerBack) {
    const FailureCase& c = GetParam();
    std::shared_ptr<GamPlaySettings> settings = Settings(c.levelName, c.goalWithoutMode ? c.levelName : 0);
    // Just the goal is changed, so the set-up still accepts the definition and gets as far as
    // choosing a mode.
    if (c.goalWithoutMode) settings->m_levelDefinition->m_targetType = TargetType::None;
    Scenes()->LoadScene(Type::GamePlay, settings);
    ASSERT_TRUE(Logged(c.error)) << c.name;
    // Read as soon as the error shows, while the play scene still exists; the return to the level
    // select follows.
    EXPECT_EQ(GamePlayScene::m_gameMode(), nullptr) << c.name;
    EXPECT_FALSE(GamePlayScene::Instance()->m_gameState()->m_gameIsLoadedSuccessful());
    ExpectBackAtLevelSelect(c.levelName);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaySetupFailure,
    testing::Values(FailureCase{"no such level", 999, false, "cannot get level definition"},
                    FailureCase{"a goal without a mode", 3, true, "error to setup game mode"}));

TEST_F(PlaySceneTest, WrongSettingsAreDroppedAndTheSetUpGoesOnWithout) {
    // Plain SceneSettings carry no level, so the result must be the same as with no settings at
    // all: level 1, not from the level scene.
    Scenes()->LoadScene(Type::GamePlay, std::make_shared<SceneSettings>());
    ASSERT_TRUE(Logged("error settings"));
    // A game mode appearing after the error shows that the set-up did not stop there.
    ASSERT_TRUE(StepUntil([] { return GamePlayScene::m_gameMode() != nullptr; }, 120));
    PlaySceneSettings* play = CachedComponent<PlaySceneSettings>::Instance();
    EXPECT_FALSE(play->m_isFromLevelScene);
    EXPECT_EQ(play->m_levelName, 1);
}

TEST_F(PlaySceneTest, TheLauncherOpensTheLevelItWasGivenOnce) {
    LevelLauncher launcher(2);
    ASSERT_TRUE(StepUntil([&launcher] {
        // The launcher does its work in Frame, so it is called once per step until it reports the
        // launch.
        launcher.Frame();
        return launcher.Launched();
    }));
    ASSERT_TRUE(Reach(Type::GamePlay));
    ASSERT_TRUE(
        StepUntil([] { return GamePlayScene::Instance()->m_gameState()->m_gameIsLoadedSuccessful(); }));
    EXPECT_EQ(CachedComponent<PlaySceneSettings>::Instance()->m_levelName, 2);
    EXPECT_TRUE(CachedComponent<PlaySceneSettings>::Instance()->m_isFromLevelScene);
    // One more Frame after the launch must not load again: 30 frames later the current scene is
    // still the play scene.
    launcher.Frame();
    StepFrames(30);
    EXPECT_EQ(Scenes()->CurrentScene(), GamePlayScene::Instance());
}

TEST_F(PlaySceneTest, ASceneThatIsNotTheLoadedPlaySceneIsRefused) {
    auto* loader = dynamic_cast<GamePlaySceneLoader*>(Scenes()->LoaderOf(Type::GamePlay));
    ASSERT_NE(loader, nullptr);
    // Runs the loading routine directly with null for both arguments, outside a normal scene
    // change. No level was named, so the level select gets 0 back.
    loader->StartRoutine(loader->LoadScene(nullptr, nullptr));
    ASSERT_TRUE(Logged("Scene is not pair!!"));
    ExpectBackAtLevelSelect(0);
}

struct TriggerCase {
    GameModeType mode;
    bool triggers;
};

class EnvTriggers : public PlaySceneTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(EnvTriggers, AreLiveOnlyInTheWheelMode) {
    OpenWithoutSetUp();
    env->SetupCollider(GetParam().mode);
    // The four side triggers follow the mode, while the bottom trigger checked after them is on in
    // all three cases.
    for (engine::EdgeCollider2D* trigger :
         {env->leftTrigger.get(), env->rightTrigger.get(), env->topTrigger.get(), env->bottomTrigger.get()})
        EXPECT_EQ(trigger->enabled(), GetParam().triggers) << trigger->gameObject()->name();
    EXPECT_TRUE(env->levelBottomTrigger->enabled());
    const engine::Rect& area = level->m_playArea();
    // The walls stand on the edges of the play area, here x = -3 and x = 3. The bottom trigger
    // lies one unit under its lower edge, at -4 - 1 = -5.
    EXPECT_NEAR(env->leftWall->transform()->position().x, area.xMin(), 1e-4f);
    EXPECT_NEAR(env->rightWall->transform()->position().x, area.xMax(), 1e-4f);
    EXPECT_NEAR(env->levelBottomTrigger->transform()->position().y, area.yMin() - 1.0f, 1e-4f);
    EXPECT_FALSE(env->enableCollision());  // until the start sequence lets them collide
    // The side pieces moved outside the walls, and the walls' places are logged.
    EXPECT_TRUE(logs().Contains("OnEnvColliderSetup, left = "));
    EXPECT_TRUE(logs().Contains("OnEnvColliderSetup, right = "));
    EXPECT_TRUE(logs().Contains(" right = "));
    // The inner edge of the left piece must meet the left wall, so the right end of its bounds is
    // compared with xMin.
    const float leftPiece = GamePlayScene::Instance()->background()->_leftTransRender->bounds().max().x;
    EXPECT_NEAR(leftPiece, area.xMin(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, EnvTriggers,
                         testing::Values(TriggerCase{GameModeType::CLASSIC, false},
                                         TriggerCase{GameModeType::HIT, false},
                                         TriggerCase{GameModeType::WHEEL, true}));

TEST_F(PlaySceneTest, TheRoofWallBouncesAsTheBoardRootSays) {
    OpenWithoutSetUp();
    // The second pass sets up the same walls again with the flag turned off, which shows that each
    // call reads the flag anew.
    for (bool bounce : {true, false}) {
        level->m_roofCanBounce = bounce;
        env->SetupCollider(GameModeType::CLASSIC);
        EXPECT_EQ(env->topWall->m_canBounce(), bounce);
    }
}

TEST_F(PlaySceneTest, AFourthWallStopsTheWallSetUp) {
    OpenWithoutSetUp();
    // One more object with the wall tag makes four. The count is checked before any wall is
    // placed, so the line with the left wall's position must not appear.
    engine::GameObject::Create("Stray")->SetTag(EnvColliderManager::kWallTag);
    env->SetupCollider(GameModeType::CLASSIC);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "not 3"));
    EXPECT_FALSE(logs().Contains("OnEnvColliderSetup, left = "));
}

TEST_F(PlaySceneTest, ABoardWithoutAPlayAreaLeavesTheWallsApart) {
    OpenWithoutSetUp();
    env->SetupCollider(GameModeType::CLASSIC);
    // The first set-up has put the wall on the edge of a real area. The second gets an area of
    // zero size and must leave the wall there instead of drawing both walls together at 0.
    const float left = env->leftWall->transform()->position().x;
    engine::Rect none{0.0f, 0.0f, 0.0f, 0.0f};
    level->UpdatePlayArea(none);
    env->SetupCollider(GameModeType::CLASSIC);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "no play area"));
    EXPECT_FLOAT_EQ(env->leftWall->transform()->position().x, left);
}

// One bubble touching the side trigger. The hidden case uses layer 15, which pops when shown, so
// there the visibility alone decides.
struct TouchCase {
    const char* name;
    bool hidden;  // its cell out of view, the graphic kept
    int layer;
    bool pops;
};

class WallTouch : public PlaySceneTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(WallTouch, OnlyAnAttachedShownBubbleCounts) {
    OpenWithoutSetUp();
    BubbleManager* manager = CachedComponent<BubbleManager>::Instance();
    BubbleEntity* bubble =
        manager->SpawnVisibleBubbleAtGrid({0, 0}, BubbleType::RegularBubble, BubbleColor::Red, {});
    ASSERT_NE(bubble, nullptr);
    // Hides the cell but keeps the graphic, so there is still a collider to hand to the trigger
    // check; the assertion below makes sure of it.
    if (GetParam().hidden) bubble->m_gridSpaceUI()->SetVisible(false, false);
    ASSERT_NE(bubble->m_bubbleGraphic, nullptr);
    engine::GameObject* collider = bubble->m_bubbleGraphic->m_colliderObject.get();
    collider->SetLayer(GetParam().layer);
    // The collider is passed in directly, with no need for physics to bring the two together. The
    // 60 frames after it leave time for a pop to finish and the bubble to leave the list.
    env->DoCheckTrigger(collider->GetComponent<engine::Collider2D>());
    StepFrames(60);
    EXPECT_EQ(level->m_bubbleLists().Count(), GetParam().pops ? 0 : 1) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, WallTouch,
                         testing::Values(TouchCase{"shown on the attached layer", false, 10, true},
                                         TouchCase{"shown on the second attached layer", false, 15, true},
                                         TouchCase{"hidden on the second attached layer", true, 15, false},
                                         TouchCase{"shown, falling", false, 9, false}));

// A wheel can turn a bubble that is already popping with its group into the side trigger: it goes once.
TEST_F(PlaySceneTest, ABubbleAlreadyPoppingThatTouchesTheWallIsRemovedOnce) {
    OpenWithoutSetUp();
    BubbleManager* manager = CachedComponent<BubbleManager>::Instance();
    BubbleEntity* bubble =
        manager->SpawnVisibleBubbleAtGrid({0, 0}, BubbleType::RegularBubble, BubbleColor::Red, {});
    ASSERT_NE(bubble, nullptr);
    auto* animations = CachedComponent<Play::BubbleAnimationManager>::Instance();
    ASSERT_NE(animations, nullptr);
    // The pop starts first and the touch comes in the same frame, so two paths want to remove one
    // bubble. The list must end empty and no error may be logged.
    animations->StartRoutine(animations->MatchAnimationCoroutine(bubble, 0.1f));
    env->DoCheckTrigger(bubble->m_bubbleGraphic->m_colliderObject->GetComponent<engine::Collider2D>());
    StepFrames(60);
    EXPECT_EQ(level->m_bubbleLists().Count(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(PlaySceneTest, TheBackgroundIsLaidOutWhicheverArrivesFirst) {
    OpenWithoutSetUp();
    GamePlayBackground* background = GamePlayScene::Instance()->background();
    const engine::Rect view{-3.0f, -5.0f, 6.0f, 10.0f};
    // True when the sprite reaches each edge of the view, give or take 0.001. It may be larger
    // than the view, but not smaller.
    auto covers = [&] {
        const engine::Bounds b = background->_spriteRender->bounds();
        return b.min().x <= view.xMin() + 1e-3f && b.max().x >= view.xMax() - 1e-3f &&
               b.min().y <= view.yMin() + 1e-3f && b.max().y >= view.yMax() - 1e-3f;
    };
    for (bool boundsFirst : {true, false}) {
        // Resets the scale, so that the layout left by the first round cannot satisfy the second.
        background->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (boundsFirst) CurrentEventManager::Publish(Play::Event::OnSetupGamePlayBackgroundEvent{view});
        // Each round loads a different background, 1 and then 10, so the second has a new load to
        // wait for.
        background->LoadBackground(boundsFirst ? 1 : 10);
        ASSERT_TRUE(StepUntil([&] { return background->IsBackgroundLoaded(); }, 30)) << boundsFirst;
        if (!boundsFirst) {
            EXPECT_FLOAT_EQ(background->transform()->localScale().x, 1.0f);  // waits for the bounds
            CurrentEventManager::Publish(Play::Event::OnSetupGamePlayBackgroundEvent{view});
        }
        EXPECT_TRUE(covers()) << boundsFirst;
        EXPECT_NEAR(background->transform()->localPosition().y, view.center().y, 1e-4f);
    }
}

class PrototypeTest : public engine::testing::WorldTest {};

// Lays two bubbles along x and three lines up y, and checks the place of each child.
TEST_F(PrototypeTest, CreateBubblesLaysASquareBlockFromTheCameraEdge) {
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.0f);
    world().templates().Register("Bubble", [](engine::GameObject& root) {
        root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
    });
    engine::GameObject* bubble = engine::Object::Instantiate("Bubble");
    bubble->SetActive(false);
    engine::GameObject* block = engine::GameObject::Create("Block");
    // The block stays inactive while its fields are filled in, so the component does not start
    // with unset values; SetActive(true) below sets it going.
    block->SetActive(false);
    auto* create = block->AddComponent<CreateBubbles>();
    create->mRowNum = 2;
    create->mColumnNum = 3;
    create->bubbleTemplate = bubble;
    block->SetActive(true);
    StepFrames(2);
    ASSERT_EQ(block->transform()->childCount(), 6);
    // The camera's half height is 5, so its left edge is at -5 times the aspect. The first centre
    // lies one radius further in: with an aspect of 1.6 that is -8 + 0.25 = -7.75.
    const float left = -5.0f * camera->aspect() + 0.25f;
    // Neighbours are one diameter, 0.5, apart. Children run along x first, mRowNum to a line:
    // child 3 has 3 % 2 = 1 and 3 / 2 = 1, so it lies at left + 0.5 and y 0.5.
    for (int i = 0; i < 6; ++i) {
        const engine::Vector3 at = block->transform()->GetChild(i)->localPosition();
        EXPECT_NEAR(at.x, left + 0.5f * static_cast<float>(i % 2), 1e-4f) << i;
        EXPECT_NEAR(at.y, 0.5f * static_cast<float>(i / 2), 1e-4f) << i;
    }
}

}  // namespace
}  // namespace KelvoGame::Bubble
