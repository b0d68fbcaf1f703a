#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "app/GamPlaySettings.h"
#include "app/LevelManager.h"
#include "app/LoadingUI.h"
#include "app/LoadingUIManager.h"
#include "app/MainLogoUI.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/BubbleGridSpaceExtension.h"
#include "board/EnvColliderManager.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "board/GamePlayBackground.h"
#include "board/GamePlayScene.h"
#include "board/GameState.h"
#include "board/GridSpaceVisibilityManager.h"
#include "board/LevelScroll.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameUtil.h"
#include "core/event/play/OnSceneLayoutFinishEvent.h"
#include "core/event/play/OnSetupGamePlayBackgroundEvent.h"
#include "engine/backend/OffscreenFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/BubbleCollector.h"
#include "goals/BucketCollectorManager.h"
#include "goals/CollectionEntity.h"
#include "goals/CollectionGameTarget.h"
#include "goals/PanelState.h"
#include "presentation/AlphaPlane.h"
#include "presentation/BoosterBarManager.h"
#include "presentation/CatCharacter.h"
#include "presentation/ColorMatchEffect.h"
#include "presentation/ColorMatchParticle.h"
#include "presentation/GamePlayUIManager.h"
#include "presentation/UIBooster.h"
#include "presentation/UIBooster3.h"
#include "presentation/UIBoosterBar3.h"
#include "presentation/UIBubbleQueueCount.h"
#include "presentation/UIGameTarget.h"
#include "presentation/UIInGameTopBar.h"
#include "presentation/widget/UIProgressBar.h"
#include "rules/BubbleScoreManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/shooter/DottedShooterIndicatorDrawer.h"
#include "scenes/GameScenes.h"
#include "scenes/autoplay/TurretHand.h"
#include "tests/scenes/TutorialsSeen.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble {
namespace {

using Type = SceneInfo::Type;

// Share of the design frame under the board that the turret and the collectors keep.
constexpr float kTurretShare = 0.25f;

// Level 1 in the play scene as the level select opens it, drawn offscreen. Until the turret takes its
// place on the screen, the test gives the board its play area when the screen layout ends, and opens
// the board's scroll as the intro will.
class PlaySceneScreenshot : public engine::testing::OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        RegisterGameScenes(world().scenes(), LevelSelectStyle::WorldMap, m_boosterBar);
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(StepUntil(
            [] {
                SceneManager* scenes = CachedComponent<SceneManager>::Instance();
                return scenes && scenes->CurrentScene() && !scenes->IsInSceneTransition();
            },
            240));
        CurrentEventManager::Subscribe(this, &PlaySceneScreenshot::OnLayoutFinished);
        MarkEveryTutorialSeen();
        auto settings = std::make_shared<GamPlaySettings>();
        settings->m_levelName = 1;
        settings->m_levelDefinition = LevelManager::Instance()->LoadLevel(1);
        CachedComponent<SceneManager>::Instance()->LoadScene(Type::GamePlay, settings, 0.25f);
        ASSERT_TRUE(StepUntil(
            [] {
                GamePlayScene* scene = GamePlayScene::Instance();
                return scene && scene->m_gameState()->m_state() == GameState::State::Running;
            },
            240));
        camera = GamePlayScene::Instance()->mainCamera();
        level = GamePlayScene::m_gameLevel();
        // The intro's welcome scroll brings the board down to its place.
        auto* scroll = GamePlayScene::Instance()->m_levelScroll();
        ASSERT_TRUE(StepUntil(
            [scroll] {
                // The intro over and its dim faded out.
                return scroll->m_state() == LevelScroll::State::Normal && !scroll->m_isScrolling() &&
                       AutoPlay::TurretHand::CanShoot() &&
                       !engine::Object::FindObjectOfType<Play::AlphaPlane>() &&
                       GamePlayScene::Instance()->background()->IsBackgroundLoaded() &&
                       !LoadingUIManager::Instance()->m_loadingUI->gameObject()->activeSelf() &&
                       !LoadingUIManager::Instance()->m_mainLogoUI->IsShow();
            },
            900));
        StepFrames(2);
    }
    void TearDown() override {
        CurrentEventManager::Unsubscribe(this, &PlaySceneScreenshot::OnLayoutFinished);
        OffscreenTest::TearDown();
    }

    void OnLayoutFinished(const Play::Event::OnSceneLayoutFinishEvent&) {
        const engine::Rect& frame = GamePlayScene::m_guiManager()->m_gameFrame();
        engine::Rect area{frame.x, frame.y + frame.height * kTurretShare, frame.width,
                          frame.height * (1.0f - kTurretShare)};
        GamePlayScene::m_gameLevel()->UpdatePlayArea(area);
    }

    // The background tests read the picture where the board's bubbles and the collectors would hide it.
    void HideBoard() {
        GamePlayScene::m_gameEnv()->bubblesObjectTr()->gameObject()->SetActive(false);
        engine::GameObject::Find("Collectors")->SetActive(false);
        StepFrames(1);
    }

    engine::Camera* camera = nullptr;
    GameLevel* level = nullptr;
    BoosterBarStyle m_boosterBar = BoosterBarStyle::Side;  // a fixture of the other style sets it first
};

// The same level with the fixed booster bar.
class FixedBarScreenshot : public PlaySceneScreenshot {
protected:
    FixedBarScreenshot() { m_boosterBar = BoosterBarStyle::Fixed; }
};

// The day picture: sky at the top, grass at the bottom, over the whole view.
TEST_F(PlaySceneScreenshot, TheDayPictureCoversTheView) {
    HideBoard();
    const std::shared_ptr<engine::Texture> shot = backend->ReadPixels();
    ASSERT_NE(shot, nullptr);
    const engine::Rect view = CachedComponent<Play::GamePlayUIManager>::Instance()->m_gameCameraRect();
    const engine::Color32 sky = PixelAt(*shot, *camera, {view.center().x, view.yMax() - 0.3f, 0.0f});
    const engine::Color32 grass = PixelAt(*shot, *camera, {view.center().x + 0.2f, view.yMin() + 0.1f, 0.0f});
    EXPECT_GT(sky.b, sky.r + 40) << int{sky.r} << "," << int{sky.g} << "," << int{sky.b};
    EXPECT_GT(grass.g, grass.b) << int{grass.r} << "," << int{grass.g} << "," << int{grass.b};
    EXPECT_GT(grass.g, grass.r);
    const engine::Bounds picture = GamePlayScene::Instance()->background()->_spriteRender->bounds();
    EXPECT_LE(picture.min().x, view.xMin() + 1e-3f);
    EXPECT_GE(picture.max().x, view.xMax() - 1e-3f);
    EXPECT_LE(picture.min().y, view.yMin() + 1e-3f);
    EXPECT_GE(picture.max().y, view.yMax() - 1e-3f);
}

TEST_F(PlaySceneScreenshot, ANightLevelShowsTheDarkerPicture) {
    HideBoard();
    const engine::Rect view = CachedComponent<Play::GamePlayUIManager>::Instance()->m_gameCameraRect();
    const engine::Vector3 top{view.center().x, view.yMax() - 0.3f, 0.0f};
    const auto brightness = [](engine::Color32 c) { return int{c.r} + int{c.g} + int{c.b}; };
    const int day = brightness(PixelAt(*backend->ReadPixels(), *camera, top));
    GamePlayBackground* background = GamePlayScene::Instance()->background();
    background->_spriteRender->SetSprite(nullptr);
    background->LoadBackground(10);
    ASSERT_TRUE(StepUntil([background] { return background->IsBackgroundLoaded(); }, 30));
    CurrentEventManager::Publish(Play::Event::OnSetupGamePlayBackgroundEvent{view});
    StepFrames(1);
    EXPECT_LT(brightness(PixelAt(*backend->ReadPixels(), *camera, top)) + 100, day);
}

// Every bubble of the level file is on the board, between the walls, which stand at the play area's
// edges with the side pieces outside them.
TEST_F(PlaySceneScreenshot, TheBoardHoldsTheLevelBetweenTheWalls) {
    const auto& definition = CachedComponent<PlaySceneSettings>::Instance()->levelDefinition;
    EXPECT_EQ(level->m_bubbleLists().Count(), static_cast<int>(definition->bubbleList.size()));
    EnvColliderManager* env = GamePlayScene::Instance()->envCollider();
    const float left = env->leftWall->transform()->position().x;
    const float right = env->rightWall->transform()->position().x;
    EXPECT_NEAR(left, level->m_playArea().xMin(), 1e-3f);
    EXPECT_NEAR(right, level->m_playArea().xMax(), 1e-3f);
    const std::vector<BubbleGraphic*> shown = engine::Object::FindObjectsOfType<BubbleGraphic>();
    EXPECT_FALSE(shown.empty());
    for (const BubbleGraphic* graphic : shown) {
        const float x = graphic->transform()->position().x;
        EXPECT_GT(x, left);
        EXPECT_LT(x, right);
    }
    GamePlayBackground* background = GamePlayScene::Instance()->background();
    EXPECT_NEAR(background->_leftTransRender->bounds().max().x, left, 1e-3f);
    EXPECT_NEAR(background->_rightTransRender->bounds().min().x, right, 1e-3f);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The cat sits on the ground beside the turret, in its orange fur, and its parts stand where its bones
// put them: the head above the body.
TEST_F(PlaySceneScreenshot, TheShooterCatSitsBesideTheTurret) {
    const auto* cat = engine::Object::FindObjectOfType<Play::CatCharacter>();
    ASSERT_NE(cat, nullptr);
    const engine::SkeletonAnimation* skeleton = cat->m_animation.get();
    ASSERT_NE(skeleton, nullptr);
    const engine::Vector3 turret = GamePlayScene::Instance()->bubbleShooter()->GetFirstSlotPosition();
    const engine::Bounds figure = skeleton->bounds();
    EXPECT_GT(figure.min().x, turret.x + 0.3f) << "to the turret's right, clear of its bubble";
    EXPECT_LT(figure.max().x, GamePlayScene::m_gameLevel()->m_playArea().xMax() + 0.5f);
    const engine::SkeletonData* data = skeleton->skeletonData();
    const engine::Vector2 head = skeleton->BoneWorld(data->FindBone("head")).origin;
    const engine::Vector2 body = skeleton->BoneWorld(data->FindBone("body")).origin;
    EXPECT_GT(head.y, body.y + 0.3f);
    const engine::Color32 fur =
        PixelAt(*backend->ReadPixels(), *camera, {head.x, head.y + 0.15f, 0.0f});  // its brow
    EXPECT_GT(fur.r, fur.b + 60) << int{fur.r} << "," << int{fur.g} << "," << int{fur.b};
    EXPECT_GT(fur.r, fur.g);
}

// A pop's burst takes its bubble's colour: a red one over the sky shows red, a blue one blue.
TEST_F(PlaySceneScreenshot, APopBurstsInItsBubblesColour) {
    HideBoard();
    const engine::Rect view = CachedComponent<Play::GamePlayUIManager>::Instance()->m_gameCameraRect();
    auto* colors = CachedComponent<GameFactory>::Instance()->m_colorMatchEffect.get();
    ASSERT_NE(colors, nullptr);
    const engine::Vector3 left{view.center().x - 1.2f, view.center().y + 1.0f, -1.0f};
    const engine::Vector3 right{view.center().x + 1.2f, view.center().y + 1.0f, -1.0f};
    for (const auto& [color, at] : {std::pair{BubbleColor::Red, left}, std::pair{BubbleColor::Blue, right}}) {
        Play::ParticleEntity* burst = colors->SpawnParticleWithColor(color);
        ASSERT_NE(burst, nullptr);
        burst->transform()->SetPosition(at);
    }
    StepFrames(2);  // the bursts are out, their glows still full
    const std::shared_ptr<engine::Texture> shot = backend->ReadPixels();
    const engine::Color32 red = PixelAt(*shot, *camera, left);
    const engine::Color32 blue = PixelAt(*shot, *camera, right);
    EXPECT_GT(red.r, red.b + 40) << int{red.r} << "," << int{red.g} << "," << int{red.b};
    EXPECT_GT(blue.b, blue.r + 40) << int{blue.r} << "," << int{blue.g} << "," << int{blue.b};
    ASSERT_TRUE(
        StepUntil([] { return engine::Object::FindObjectsOfType<Play::ColorMatchParticle>().empty(); }, 120))
        << "both go back to their pool";
}

// A diamond level shows the diamond of every roof cell it uncovers and stands on its bucket row.
TEST_F(PlaySceneScreenshot, ADiamondLevelShowsItsUncoveredDiamondsAndItsBucketRow) {
    auto* goal = dynamic_cast<Play::CollectionGameTarget*>(GamePlayScene::m_gameMode()->m_gameTarget());
    ASSERT_NE(goal, nullptr);
    const HexPoint roof = GameUtil::OffsetPointToHexPoint(3, level->m_roofPoint.y);
    BubbleEntity* cover = BubbleGridSpaceExtension::GetBubbleEntity(level->m_levelData().GetItem(roof));
    ASSERT_NE(cover, nullptr);
    BubbleEntityExtension::DestroyBubble(*cover);
    StepFrames(120);  // the flying copy lands
    const engine::Vector3 at = goal->RoofDiamond(3)->transform()->position();
    const engine::Color32 shown = PixelAt(*backend->ReadPixels(), *camera, at);
    EXPECT_GT(shown.g, 150) << int{shown.r} << "," << int{shown.g} << "," << int{shown.b};
    EXPECT_GT(shown.b, 200);
    EXPECT_LT(shown.r, shown.g);
    // Out of view with its row, the diamond is gone from the picture.
    CachedComponent<GridSpaceVisibilityManager>::Instance()->m_onVisibleRangeChangedEvent.Raise(
        level->m_roofPoint.y - 1, level->m_roofPoint.y - 20);
    StepFrames(1);
    const engine::Color32 hidden = PixelAt(*backend->ReadPixels(), *camera, at);
    EXPECT_GT(std::abs(int{shown.r} - int{hidden.r}) + std::abs(int{shown.g} - int{hidden.g}) +
                  std::abs(int{shown.b} - int{hidden.b}),
              60)
        << int{hidden.r} << "," << int{hidden.g} << "," << int{hidden.b};

    const auto* buckets = CachedComponent<Play::BucketCollectorManager>::Instance();
    ASSERT_NE(buckets, nullptr);
    const engine::Bounds row = buckets->GetCachedBoundsInWorld();
    const engine::Rect view = CachedComponent<Play::GamePlayUIManager>::Instance()->m_gameCameraRect();
    EXPECT_NEAR(row.min().y, view.yMin(), 0.05f) << "the row stands on the bottom of the view";
    for (const engine::Ref<Play::BubbleCollector>& zone : buckets->m_collectors()) {
        const engine::Vector3 bucket = zone->transform()->Find("bucket")->position();
        const engine::Color32 c = PixelAt(*backend->ReadPixels(), *camera, bucket);
        EXPECT_GT(c.b, c.r + 60) << int{c.r} << "," << int{c.g} << "," << int{c.b};
        EXPECT_GT(c.b, c.g) << "a blue bucket, not the grass";
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The aim line's dots along a drag, and the booster bar slid out at the screen's left edge with the
// boosters the player owns.
TEST_F(PlaySceneScreenshot, ADragDrawsTheAimLineAndTheBoosterBarShowsTheOwnedBoosters) {
    Player::Instance()->m_inventory.SetItem(GameItem::BombBubble, 2);
    Player::Instance()->m_inventory.SetItem(GameItem::FireBubble, 1);
    auto* bars = engine::Object::FindObjectOfType<Play::BoosterBarManager>();
    ASSERT_NE(bars, nullptr);
    bars->InitALlBoosterBar();
    const std::shared_ptr<engine::Texture> closed = Frame();
    bars->ShowAllBoosterBar();
    auto* bar = engine::Object::FindObjectOfType<Play::UIBoosterBar3>();
    ASSERT_TRUE(StepUntil([bar] { return bar->m_state() == PanelState::Openned; }, 120));
    const std::shared_ptr<engine::Texture> open = Frame();
    EXPECT_EQ(bar->GetBoosterCount(), 2) << "the bomb and the fire bubble";
    for (const auto* booster : engine::Object::FindObjectsOfType<Play::UIBooster3>()) {
        std::array<engine::Vector3, 4> corners;
        static_cast<const engine::RectTransform*>(booster->transform())->GetWorldCorners(corners);
        EXPECT_LT(corners[0].x, 200.0f) << "at the left edge";
        // Inside the slot's gold rim, above its picture: the slot's own face now covers the board there.
        const int x = static_cast<int>(corners[0].x + 8.0f);
        const int y = static_cast<int>((corners[0].y + corners[2].y) / 2.0f);
        const engine::Color32 was = closed->GetPixel(x, y);
        const engine::Color32 now = open->GetPixel(x, y);
        EXPECT_NE(std::make_tuple(was.r, was.g, was.b), std::make_tuple(now.r, now.g, now.b))
            << GameItem::ToName(booster->GetGameItemType());
    }

    // A drag aims: the dots lie along the line from the front slot.
    AutoPlay::TurretHand hand;
    ASSERT_TRUE(hand.Begin(engine::Vector2{0.25f, 1.0f}.normalized()));
    auto& events = world().GetSystem<engine::InputSystem>()->events();
    for (int i = 0; i < 3; ++i) {
        hand.Step(events);
        StepFrames(1);
    }
    StepFrames(10);
    auto* drawer = engine::Object::FindObjectOfType<Play::DottedShooterIndicatorDrawer>();
    ASSERT_NE(drawer, nullptr);
    ASSERT_TRUE(drawer->m_isDraw());
    const std::shared_ptr<engine::Texture> aimed = Frame();
    int drawn = 0;
    const std::vector<float> dots = drawer->DotDistances();
    for (float d : dots) {
        const engine::Vector2 at = drawer->InterpolateByDistance(d);
        const engine::Color32 before = PixelAt(*open, *camera, {at.x, at.y, 0.0f});
        const engine::Color32 after = PixelAt(*aimed, *camera, {at.x, at.y, 0.0f});
        drawn += std::abs(int{before.r} - int{after.r}) + std::abs(int{before.g} - int{after.g}) +
                             std::abs(int{before.b} - int{after.b}) >
                         30
                     ? 1
                     : 0;
    }
    EXPECT_GE(drawn, static_cast<int>(dots.size()) * 3 / 4)
        << drawn << " of " << dots.size() << " dots drawn";
    hand.Cancel(events);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// Every booster kind stands on the left edge from the start: the ones not yet handed out with the grey
// blue-grey face of the lock, the others with the gold one, their picture and their count or "+".
TEST_F(FixedBarScreenshot, TheFixedBarShowsEveryBoosterLockedOrWithItsCount) {
    Player* player = Player::Instance();
    player->UnlockItem(GameItem::FireBubble);
    player->UnlockItem(GameItem::BombBubble);
    player->m_inventory.SetItem(GameItem::BombBubble, 0);
    StepFrames(12);  // the buttons' tint fades from the disabled look
    const std::shared_ptr<engine::Texture> shot = Frame();
    const auto boosters = engine::Object::FindObjectsOfType<Play::UIBooster>();
    ASSERT_EQ(boosters.size(), 6u);
    for (const Play::UIBooster* booster : boosters) {
        const GameItem::Type item = booster->m_type();
        SCOPED_TRACE(GameItem::ToName(item));
        std::array<engine::Vector3, 4> corners;
        static_cast<const engine::RectTransform*>(booster->transform())->GetWorldCorners(corners);
        EXPECT_LT(corners[2].x, 120.0f) << "on the left edge";
        // On the face's rim, left of the middle.
        const engine::Color32 rim = shot->GetPixel(static_cast<int>(corners[0].x + 8.0f),
                                                   static_cast<int>((corners[0].y + corners[2].y) / 2.0f));
        const bool unlocked = item == GameItem::FireBubble || item == GameItem::BombBubble;
        if (unlocked) {
            EXPECT_GT(rim.r, rim.b + 60) << "gold: " << int{rim.r} << "," << int{rim.g} << "," << int{rim.b};
        } else {
            EXPECT_GE(rim.b, rim.r) << "blue-grey: " << int{rim.r} << "," << int{rim.g} << "," << int{rim.b};
        }
        EXPECT_EQ(booster->_countImageBg->gameObject()->activeInHierarchy(), unlocked);
        if (unlocked) {
            EXPECT_EQ(booster->_countText->text(), item == GameItem::FireBubble ? "2" : "+");
        }
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The HUD over the board: the star bar's trough and its gold fill, the goal icon, the pause button and the
// shots left by the turret, where the player sees them.
TEST_F(PlaySceneScreenshot, TheHudShowsTheScoreBarTheGoalAndTheShotsLeft) {
    Play::UIInGameTopBar* bar = GamePlayScene::m_guiManager()->m_topBar();
    ASSERT_NE(bar, nullptr);
    const engine::Camera* ui = CachedComponent<UI::UIManager>::Instance()->m_UICamera();
    GamePlayScene::Instance()->scoreManager()->AddScore(
        CachedComponent<PlaySceneSettings>::Instance()->levelDefinition->starLevel[2] / 2);
    const std::shared_ptr<engine::Texture> shot = Frame();
    const auto middle = [](const engine::Component& part, float along = 0.5f) {
        std::array<engine::Vector3, 4> corners;
        static_cast<const engine::RectTransform*>(part.transform())->GetWorldCorners(corners);
        return engine::Vector3{corners[0].x + (corners[2].x - corners[0].x) * along,
                               (corners[0].y + corners[2].y) / 2.0f, 0.0f};
    };
    const auto* starBar = bar->m_progressBar.get();
    // The filled half is gold, the empty half the bluish trough.
    const engine::Color32 filled = PixelAt(*shot, *ui, middle(*starBar, 0.2f));
    const engine::Color32 empty = PixelAt(*shot, *ui, middle(*starBar, 0.65f));
    EXPECT_GT(filled.r, 180) << int{filled.r} << "," << int{filled.g} << "," << int{filled.b};
    EXPECT_GT(filled.r, filled.b + 60);
    EXPECT_GT(filled.r, empty.r + 50) << int{empty.r} << "," << int{empty.g} << "," << int{empty.b};
    EXPECT_GE(empty.b, empty.r) << "the trough is no gold";
    // The orange pause button at the top right, the gem of a diamond level at the top left.
    const engine::Vector3 pauseAt = middle(*bar->m_pauseButton);
    const engine::Color32 pause = PixelAt(*shot, *ui, {pauseAt.x - 0.3f, pauseAt.y, 0.0f});
    EXPECT_GT(pause.r, pause.b + 80) << int{pause.r} << "," << int{pause.g} << "," << int{pause.b};
    EXPECT_GT(ui->WorldToViewportPoint(pauseAt).x, 0.8f);
    EXPECT_GT(ui->WorldToViewportPoint(pauseAt).y, 0.85f);
    const engine::Vector3 goalAt = middle(*bar->m_UItarget->_gameTypeIcon);
    EXPECT_LT(ui->WorldToViewportPoint(goalAt).x, 0.2f);
    const engine::Color32 gem = PixelAt(*shot, *ui, goalAt);
    EXPECT_GT(gem.b, gem.r) << int{gem.r} << "," << int{gem.g} << "," << int{gem.b};
    // The red badge with the shots left stands by the turret.
    const engine::Transform* count = bar->m_bubbleQueueCount->transform();
    EXPECT_TRUE(count->gameObject()->activeInHierarchy());
    const engine::Color32 badge =
        PixelAt(*shot, *camera, count->position() + engine::Vector3{0.0f, 0.2f, 0.0f});
    // With the turret loaded after the intro, the badge's light edge reads a little paler.
    EXPECT_GT(badge.r, badge.g + 60) << int{badge.r} << "," << int{badge.g} << "," << int{badge.b};
    EXPECT_GT(badge.r, badge.b + 60);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The pause popup over the dimmed board: its wooden panel in the middle of the screen.
TEST_F(PlaySceneScreenshot, ThePausePopupDrawsItsPanelOverTheDimmedBoard) {
    const std::shared_ptr<engine::Texture> before = Frame();
    GamePlayScene::m_guiManager()->OnPauseButtonClick();
    UI::UIPopup* popup =
        CachedComponent<UI::UIManager>::Instance()->GetPopupByName(UI::UIPopupNameType::Paused);
    ASSERT_NE(popup, nullptr);
    StepFrames(60);  // the panel rises on real time while the game stands still
    const std::shared_ptr<engine::Texture> shot = Frame();
    std::array<engine::Vector3, 4> corners;
    static_cast<engine::RectTransform*>(popup->m_mainAnimation->transform())->GetWorldCorners(corners);
    const float centreX = (corners[0].x + corners[2].x) / 2.0f;
    const float centreY = (corners[0].y + corners[2].y) / 2.0f;
    EXPECT_NEAR(centreX, 360.0f, 1.0f);
    EXPECT_NEAR(centreY, 640.0f, 1.0f);
    const engine::Color32 card =
        shot->GetPixel(static_cast<int>(corners[0].x + 34.0f), static_cast<int>(centreY));
    EXPECT_GT(int{card.r} + int{card.g} + int{card.b}, 600)
        << int{card.r} << "," << int{card.g} << "," << int{card.b};
    // Outside the panel the board is dimmed.
    const engine::Color32 was = before->GetPixel(40, 200);
    const engine::Color32 dim = shot->GetPixel(40, 200);
    EXPECT_LT(int{dim.r} + int{dim.g} + int{dim.b}, int{was.r} + int{was.g} + int{was.b} - 60);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
