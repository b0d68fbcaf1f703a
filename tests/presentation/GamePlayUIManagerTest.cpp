/*
 * Lays out the play screen in a simulated world and checks the frame, camera rect and play area
 * that come out of it. Build sets the screen size and creates the level, turret, shooter, camera
 * and screen; the test then calls StartLayout and steps a frame to let the layout finish. What the
 * layout announces arrives through CurrentEventManager and is kept in the fixture, so the tests
 * can check both the regions and their order. Lengths are world units except for the screen's
 * width and height.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GameLevel.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnSceneLayoutFinishEvent.h"
#include "core/event/play/OnSetupGadageRegionEvent.h"
#include "core/event/play/OnSetupGamePlayBackgroundEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/shooter/BaseBubbleTurret.h"

namespace KelvoGame::Bubble::Play {
namespace {

using Strings = std::vector<std::string>;

// A turret that only stands somewhere.
class StandingTurret : public BaseBubbleTurret {
public:
    // Centre and size: the top edge lies at -4.5 + 0.5 = -4.0, which is where the play area has to
    // begin. Tests move the turret by writing to this field.
    engine::Bounds bounds{{0.0f, -4.5f, 0.0f}, {1.0f, 1.0f, 0.0f}};

    engine::Bounds GetLocalBounds() const override { return bounds; }
    engine::Bounds GetWorldBounds() const override { return bounds; }
    void PlayShootAnim() override {}
};

// The play screen with its game camera, and what its layout announces, with the frame it was heard in.
class PlayScreenLayout : public engine::testing::WorldTest {
public:
    void SetUp() override {
        CurrentEventManager::Subscribe(this, &PlayScreenLayout::OnBackground);
        CurrentEventManager::Subscribe(this, &PlayScreenLayout::OnGadgetRegion);
        CurrentEventManager::Subscribe(this, &PlayScreenLayout::OnFinished);
    }
    void TearDown() override {
        // The handlers are bound to this fixture, which does not outlive its test, so each
        // subscription made in SetUp is taken back here.
        CurrentEventManager::Unsubscribe(this, &PlayScreenLayout::OnBackground);
        CurrentEventManager::Unsubscribe(this, &PlayScreenLayout::OnGadgetRegion);
        CurrentEventManager::Unsubscribe(this, &PlayScreenLayout::OnFinished);
        WorldTest::TearDown();
    }
    // Only the camera is handed to the screen; the level and the turret stand in the scene, the
    // turret reachable through the shooter, so they are created before a layout runs. The camera
    // starts off centre at (1, 2) so that a layout which failed to centre it would show.
    void Build(int width, int height) {
        engine::Screen::SetSize(width, height);
        level = engine::GameObject::Create("GameLevel")->AddComponent<GameLevel>();
        turret = engine::GameObject::Create("Turret")->AddComponent<StandingTurret>();
        engine::GameObject::Create("Shooter")->AddComponent<BubbleShooterManager>()->_bubbleTurret = turret;
        engine::GameObject* cameraObject = engine::GameObject::Create("GameCamera");
        cameraObject->transform()->SetLocalPosition({1.0f, 2.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        gui = engine::GameObject::Create("PlayScreen")->AddComponent<GamePlayUIManager>();
        gui->Init(nullptr, camera);
        StepFrames(1);
    }

    engine::Camera* camera = nullptr;
    GamePlayUIManager* gui = nullptr;
    GameLevel* level = nullptr;
    StandingTurret* turret = nullptr;
    Strings heard;
    engine::Rect background;
    // Starts as a non-empty rect, so that a width and x of zero can only have come from the event.
    engine::Rect gadgetRegion{1.0f, 1.0f, 1.0f, 1.0f};

private:
    void OnBackground(const Event::OnSetupGamePlayBackgroundEvent& e) {
        heard.push_back("background");
        background = e.region;
    }
    void OnGadgetRegion(const Event::OnSetupGadageRegionEvent& e) {
        heard.push_back("gadgets");
        gadgetRegion = e.region;
    }
    // Asks for the flag while the event is being raised: a plain "finished" means the layout had
    // already stopped counting as running when its listeners heard of it.
    void OnFinished(const Event::OnSceneLayoutFinishEvent&) {
        heard.push_back(gui->m_isLayouting() ? "finished while laying out" : "finished");
    }
};

struct ScreenCase {
    const char* name;
    int width;
    int height;
    // Half the height the camera should show, in world units.
    float orthographicSize;
};

// The base fixture already is a gtest test, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class PlayScreenSizes : public PlayScreenLayout, public testing::WithParamInterface<ScreenCase> {};

TEST_P(PlayScreenSizes, TheDesignFrameIsFixedAndTheCameraRectFollowsTheScreen) {
    const ScreenCase& c = GetParam();
    Build(c.width, c.height);
    gui->StartLayout();
    StepFrames(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), c.orthographicSize) << c.name;
    // The same numbers hold for each screen: the frame runs from -5.4 to 5.2, and its width is
    // 10.8 * 9 / 16 = 6.075, centred on x = 0.
    const engine::Rect frame = gui->m_gameFrame();
    EXPECT_FLOAT_EQ(frame.x, -3.0375f) << c.name;
    EXPECT_FLOAT_EQ(frame.y, -5.4f) << c.name;
    EXPECT_FLOAT_EQ(frame.width, 6.075f) << c.name;
    EXPECT_FLOAT_EQ(frame.height, 10.6f) << c.name;
    const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    const engine::Rect seen = gui->m_gameCameraRect();
    // At 720 x 1280 the camera sees 10.8 by 10.8 * 0.5625 = 6.075; at 1280 x 720 it sees 10.6 by
    // about 18.84.
    EXPECT_FLOAT_EQ(seen.height, 2.0f * c.orthographicSize) << c.name;
    EXPECT_FLOAT_EQ(seen.width, seen.height * aspect) << c.name;
    EXPECT_FLOAT_EQ(seen.x, -seen.width / 2.0f) << c.name << ": the camera is centred first";
    EXPECT_FLOAT_EQ(background.width, seen.width) << c.name;
    // Centring moves the camera in the plane only; its depth stays as Build set it.
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().z, -10.0f) << c.name;
}

// The landscape size of 5.3 is half the frame's height of 10.6; the square and portrait screens
// get 5.4.
INSTANTIATE_TEST_SUITE_P(Cases, PlayScreenSizes,
                         testing::Values(ScreenCase{"a 9:16 portrait", 720, 1280, 5.4f},
                                         ScreenCase{"a 9:19.5 portrait", 720, 1560, 5.4f},
                                         ScreenCase{"a square screen", 800, 800, 5.4f},
                                         ScreenCase{"a landscape screen", 1280, 720, 5.3f}));

TEST_F(PlayScreenLayout, TakesTwoFramesAndAnnouncesItsStepsInOrder) {
    Build(720, 1280);
    gui->StartLayout();
    EXPECT_TRUE(gui->m_isLayouting());
    // The background is announced inside StartLayout itself, the other two steps a frame later.
    EXPECT_EQ(heard, (Strings{"background"}));
    // A second start during a layout is refused with an error; the single set of events and the
    // layout count of 1 below show that it added nothing.
    gui->StartLayout();
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "layout is running"));
    StepFrames(1);
    EXPECT_FALSE(gui->m_isLayouting());
    EXPECT_EQ(heard, (Strings{"background", "gadgets", "finished"}));
    EXPECT_EQ(gadgetRegion.width, 0.0f);
    EXPECT_EQ(gadgetRegion.x, 0.0f);
    EXPECT_EQ(gui->m_layoutCount(), 1);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::AutoRotation);
    EXPECT_FALSE(engine::Screen::autorotateToLandscapeLeft());
}

TEST_F(PlayScreenLayout, ThePlayAreaRisesFromTheTurretTopToTheFrameTopAndIsNeverReplaced) {
    Build(720, 1280);
    gui->StartLayout();
    StepFrames(1);
    const engine::Rect area = level->m_playArea();
    EXPECT_FLOAT_EQ(area.y, -4.0f);
    EXPECT_FLOAT_EQ(area.yMax(), 5.2f);
    EXPECT_NEAR(area.width, 6.075f, 1e-3f);

    // Would put the turret's top at -2.5, so an area still starting at -4.0 shows that the second
    // layout left it alone.
    turret->bounds.center.y = -3.0f;
    gui->StartLayout();
    StepFrames(1);
    EXPECT_FLOAT_EQ(level->m_playArea().y, -4.0f) << "a second layout keeps the play area";
}

}  // namespace
}  // namespace KelvoGame::Bubble::Play
