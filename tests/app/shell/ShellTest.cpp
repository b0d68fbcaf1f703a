/*
 * Plays the whole application shell on a headless world: start-up from the kernel scene, switches
 * between menu, level list and play, the loading overlay with its adverts, and the set-up of scene
 * services. Tests start scenes or tap buttons, then step frames until a condition holds, and judge
 * the outcome by the scene manager, the log and the host's calls. The kernel scene comes first and
 * brings the managers that the helpers look up, so most tests begin with Boot. Frame counts assume
 * 60 steps a second. Process-wide tables and the asset root are put back after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/AdjustEventInfo.h"
#include "app/AppInfo.h"
#include "app/GameApp.h"
#include "app/LevelManager.h"
#include "app/LevelScene.h"
#include "app/LevelSceneLoader.h"
#include "app/LevelSceneSettings.h"
#include "app/LoadingUI.h"
#include "app/LoadingUIManager.h"
#include "app/MenuScene.h"
#include "app/SceneManager.h"
#include "app/sdk/AttributionService.h"
#include "board/GamePlayScene.h"
#include "board/GamePlaySceneLoader.h"
#include "board/GameState.h"
#include "board/LevelData.h"
#include "board/PlaySceneSettings.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEvent.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/AssetFolder.h"
#include "engine/testing/WorldTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GameScenes.h"
#include "scenes/ScreenPoint.h"
#include "ui/startgame/UIStartGamePopup.h"

namespace KelvoGame::Bubble {
namespace {

using Type = SceneInfo::Type;
namespace fs = std::filesystem;

// The game's scenes on a headless world that starts from nothing, as the executable does: the kernel
// scene first, everything else from its start-up.
class ShellTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        savedApp = AppInfo::Instance();
        savedEvents = AdjustEventInfo::Instance();
        RegisterGameScenes(world().scenes());
        // Subscribed before a scene is loaded, so the one kernel event and the first announcement
        // are not missed.
        GameEvent::m_onkernelLoadedEvent.Subscribe(this, &ShellTest::OnKernelLoaded);
        CurrentEventManager::Subscribe(this, &ShellTest::OnSceneAnnounced);
    }
    void TearDown() override {
        // The handlers point into this fixture, so they are taken off before it goes away; the
        // events themselves outlive a test.
        GameEvent::m_onkernelLoadedEvent.Unsubscribe({this, &ShellTest::OnKernelLoaded});
        CurrentEventManager::Unsubscribe(this, &ShellTest::OnSceneAnnounced);
        WorldTest::TearDown();
        AppInfo::Instance() = savedApp;
        AdjustEventInfo::Instance() = savedEvents;
        // The asset root goes back to its default before the temporary folder is deleted, so that
        // it never names a folder that is gone.
        engine::AssetFolder::SetRoot({});
        if (!m_assets.empty()) fs::remove_all(m_assets);
    }

    void OnKernelLoaded() {
        // Takes the state as a listener sees it. The loaded flag is still false at that moment and
        // becomes true only after the event, which the start-up test relies on.
        kernelEventFrame = engine::Time::frameCount();
        kernelFlagDuringEvent = GameApp::Instance()->m_isKernelLoaded;
        openModeDuringEvent = GameDataManager::Instance()->GetBool("OpenMode", true);
    }
    void OnSceneAnnounced(const OnSceneLoadedEvent& e) { announced.push_back(e.scene->SceneType()); }

    static SceneManager* Scenes() { return CachedComponent<SceneManager>::Instance(); }
    static bool LogoShows() {
        // Tests may ask before the kernel scene has made the manager or its logo, so each step of
        // the way can be null and then counts as not showing.
        LoadingUIManager* loading = LoadingUIManager::Instance();
        return loading && loading->m_mainLogoUI && loading->m_mainLogoUI->IsShow();
    }
    // Ready: the scene is current, set up, and the manager idle.
    bool Reach(Type type, int maxFrames = 240) {
        return StepUntil(
            [type] {
                SceneManager* scenes = Scenes();
                // Each condition matters: while a switch runs, or before the new scene is adopted,
                // the current scene may be missing or still be the old one.
                return scenes && !scenes->IsInSceneTransition() && scenes->CurrentScene() &&
                       scenes->CurrentScene()->SceneType() == type;
            },
            maxFrames);
    }
    // Brings the application to a usable menu. The menu is reached while the logo still covers it,
    // so the fade-out has to end too before a test looks at the overlay or taps.
    void Boot() {
        world().scenes().LoadSceneAsync("KernelScene");
        ASSERT_TRUE(Reach(Type::MainMenu));
        ASSERT_TRUE(StepUntil([] { return !LogoShows(); }, 30));  // the logo's fade-out
    }
    // A tap on a button or a map icon through the input, the physics and the event system.
    // The menu's buttons show half a second after the kernel is ready.
    void Tap(const std::string& name) {
        ASSERT_TRUE(StepUntil([&name] { return engine::GameObject::Find(name) != nullptr; }, 60)) << name;
        StepFrames(2);  // the menu button closes its dimmer when it starts
        engine::GameObject* object = engine::GameObject::Find(name);
        // The point is taken after the two steps, from the object as it is laid out then. It is
        // empty when the object has no place on the screen.
        const std::optional<engine::Vector2> at = ScreenPointOf(*object);
        ASSERT_TRUE(at) << name;
        input().Tap(*at);
    }
    void StartWithoutLevelHeader() {
        const std::string pattern = (fs::temp_directory_path() / "kelvo-shell-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        // mkdtemp writes the chosen name over the X characters in place, so it needs a writable
        // buffer that ends in a zero.
        name.push_back('\0');
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        m_assets = name.data();
        // Everything is copied and one file removed, so the missing header is the only difference
        // from a normal start.
        fs::copy(fs::path(KELVO_SOURCE_DIR) / "assets/Resources", m_assets / "Resources",
                 fs::copy_options::recursive);
        fs::remove(m_assets / "Resources/LevelData/LevelHeader.json");
        // Has to be called before the kernel scene is loaded, because start-up reads the header
        // from this root.
        engine::AssetFolder::SetRoot(m_assets);
    }

    static engine::DesktopHost& Host() {
        // The cast to a reference throws std::bad_cast if the current host is not the desktop one,
        // so a wrong host can't pass unseen.
        return dynamic_cast<engine::DesktopHost&>(*engine::HostSystem::Current());
    }
    // The advert calls since the last ClearCalls, as "method(args)".
    static std::vector<std::string> AdvertCalls() {
        std::vector<std::string> lines;
        const std::string prefix = std::string(engine::DesktopHost::kAdvertClass) + ".";
        for (const std::string& line : Host().CallLines())
            if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
        return lines;
    }

    // -1 means that the event has not come.
    int kernelEventFrame = -1;
    // Both flags start as true and are expected to be false, so the checks fail if the handler
    // never ran.
    bool kernelFlagDuringEvent = true;
    bool openModeDuringEvent = true;
    std::vector<Type> announced;

    // The tables are the process's: each test puts back what it changed.
    AppInfo savedApp;
    AdjustEventInfo savedEvents;

private:
    fs::path m_assets;
};

TEST_F(ShellTest, StartUpRunsItsStepsInOrderAndOpensTheMenuHalfASecondAfterTheKernel) {
    world().scenes().LoadSceneAsync("KernelScene");
    std::map<std::string, int> first;  // the frame in which each step was first seen done
    // Keeps the first frame of a step and ignores later sightings, since most of these conditions
    // stay true once reached.
    auto mark = [&](const std::string& step, bool done) {
        if (done && !first.contains(step)) first[step] = engine::Time::frameCount();
    };
    // The loop ends at the last step or after 200 frames; a step that never came then shows up as
    // a count below seven.
    for (int i = 0; i < 200 && !first.contains("menu ready"); ++i) {
        StepFrames(1);
        LevelManager* levels = LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
        SceneManager* scenes = Scenes();
        mark("logo", LogoShows());
        mark("levels", levels && levels->m_levelInfoIsLoaded);
        mark("services", scenes && scenes->PreSetupIsComplete());
        // The row pool is filled ahead of play. The rows have to lie unused in the pool, which is
        // checked again below by an active count of 0.
        mark("rows", LevelData::Instance().gridList().RowPool().countInactive() >= GameApp::PrewarmRowCount);
        mark("menu asked", logs().Contains("LoadLevel with Single MainMenuScene"));
        mark("menu announced", !announced.empty());
        mark("menu ready", scenes && scenes->CurrentScene() && !LogoShows());
    }
    ASSERT_EQ(first.size(), 7u);
    const int kernelFrame = first["logo"];  // the kernel scene's first frame
    // The level states load over three frames after their first; the services start in the same frame.
    EXPECT_EQ(first["levels"], kernelFrame + 3);
    // Services and rows are done in the frame in which the levels are, because nothing between
    // them waits for a frame.
    EXPECT_EQ(first["services"], first["levels"]);
    EXPECT_EQ(first["rows"], first["services"]);
    EXPECT_EQ(LevelData::Instance().gridList().RowPool().countActive(), 0);
    // One frame lies between the last preparation and the kernel event.
    EXPECT_EQ(kernelEventFrame, first["rows"] + 1);
    EXPECT_FALSE(kernelFlagDuringEvent);
    EXPECT_FALSE(openModeDuringEvent);
    EXPECT_TRUE(GameApp::Instance()->m_isKernelLoaded);
    // 0.5 s to the request, then its 0.25 s fade-in, under a logo that covers it all.
    EXPECT_EQ(first["menu asked"], kernelEventFrame + 30 + 15);
    // At 60 steps a second the request comes 30 + 15 = 45 frames after the kernel event, and the
    // scene announces itself one frame later.
    EXPECT_EQ(first["menu announced"], first["menu asked"] + 1);
    EXPECT_EQ(announced, std::vector<Type>{Type::MainMenu});
    // The logo already covers the screen, so the ordinary loading overlay must not come up under
    // it.
    EXPECT_FALSE(LoadingUIManager::Instance()->m_loadingUI->gameObject()->activeSelf());
    // A count of 1 means that the kernel scene is alone, so start-up goes on to open the menu
    // itself.
    EXPECT_TRUE(logs().Contains("kernel is loaded, sceneCount = 1"));
    EXPECT_TRUE(logs().Contains("scene wait OnKernelLoaded"));
    EXPECT_EQ(world().scenes().GetActiveScene().name(), "MainMenuScene");
    EXPECT_NE(engine::Object::FindObjectOfType<MenuScene>(), nullptr);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The outside services of a launch, with test tokens in the configuration and event tables.
class StartUpServices : public ShellTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Set after the base fixture saved the real tables and before the kernel scene is loaded,
        // since the services read them when they start.
        AppInfo::Instance().m_isDebug = GetParam();
        AppInfo::Instance().m_android_adjustId = "tok_app";
        AdjustEventInfo::Instance().m_android_Event_Init_Loading = "tok_launch";
    }
    // Where the first log line holding `fragment` is; -1 when none does.
    int LogIndex(std::string_view fragment) {
        const auto& lines = logs().lines();
        // The position in the log stands for the time of a step, so two results can be compared to
        // show which came first.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_P(StartUpServices, AnalyticsFirstThenAttributionThenTheLaunchEvent) {
    const bool debug = GetParam();
    world().scenes().LoadSceneAsync("KernelScene");
    StepFrames(1);  // the kernel scene is there: asking for the covers now finds them
    ASSERT_TRUE(StepUntil(LogoShows, 5));

    auto* attribution = GameApp::Instance()->GetComponentInChildren<SdkSupportNS::AttributionService>(true);
    ASSERT_NE(attribution, nullptr);
    EXPECT_TRUE(attribution->gameObject()->activeSelf());
    EXPECT_TRUE(attribution->IsStarted());
    EXPECT_EQ(attribution->m_appToken, "tok_app");
    using Service = SdkSupportNS::AttributionService;
    EXPECT_EQ(attribution->m_logLevel, debug ? Service::LogLevel::Verbose : Service::LogLevel::Info);
    EXPECT_EQ(attribution->m_environment,
              debug ? Service::Environment::Sandbox : Service::Environment::Production);

    const int analytics = LogIndex("Analytics: initialised");
    // The debug build uses the sandbox and the most talkative level; the release build uses
    // production and level 3.
    const int started = LogIndex(debug ? "Attribution: started in sandbox, log level 1"
                                       : "Attribution: started in production, log level 3");
    const int launch = LogIndex("sendAdjustEvent(");
    // With this index at 0 or more, the two comparisons below also prove that the other lines
    // exist, since a missing one would be -1.
    ASSERT_GE(analytics, 0);
    EXPECT_LT(analytics, started);
    EXPECT_LT(started, launch);
    EXPECT_FALSE(logs().Contains("tok_launch"));  // tokens stay out of the log
    std::vector<std::string> sent;
    // The token is hidden in the log, so it is taken from the arguments the host received.
    for (const auto& call : Host().calls())
        if (call.method == "sendAdjustEvent") sent.push_back(std::get<std::string>(call.args.at(0)));
    EXPECT_EQ(sent, std::vector<std::string>{"tok_launch"});
    // The whole text is compared and must occur once: starting the service a second time would
    // fail here.
    EXPECT_EQ(std::count_if(logs().lines().begin(), logs().lines().end(),
                            [](const auto& line) { return line.text == "Analytics: initialised"; }),
              1);
}

INSTANTIATE_TEST_SUITE_P(Builds, StartUpServices, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Debug" : "Release"; });

TEST_F(ShellTest, APlayerMovesFromTheMenuToALevelAndBack) {
    Boot();
    Tap("Play");
    ASSERT_TRUE(Reach(Type::Level));
    // Coming from the menu no settings are handed over; null is how the level list knows that it
    // was not opened after a play.
    EXPECT_EQ(LevelScene::Instance->m_sceneSetting, nullptr);
    StepFrames(60);  // the map opens and takes touches half a second later
    Tap("Level 1");
    // The level's start popup comes up over the list; its play button opens the level.
    auto* start = engine::Object::FindObjectOfType<GameUI::UIStartGamePopup>();
    ASSERT_NE(start, nullptr);
    // The popup is still moving while it opens, so the button's place is read only once the
    // animation has ended.
    ASSERT_TRUE(StepUntil([start] { return start->m_showAnimCompleted(); }, 120));
    std::array<engine::Vector3, 4> corners;
    static_cast<engine::RectTransform*>(start->m_playButton->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so the mean of the two is the button's centre, used
    // directly as a screen point.
    input().Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
    ASSERT_TRUE(Reach(Type::GamePlay));
    // The scene counts as reached before the board is loaded; the level settings are read after
    // both.
    ASSERT_TRUE(
        StepUntil([] { return GamePlayScene::Instance()->m_gameState()->m_gameIsLoadedSuccessful(); }));
    const PlaySceneSettings* play = CachedComponent<PlaySceneSettings>::Instance();
    EXPECT_EQ(play->m_levelName, 1);
    EXPECT_TRUE(play->m_isFromLevelScene);
    StepFrames(60);  // the start sequence hides the overlay shown for the switch
    EXPECT_FALSE(LoadingUIManager::Instance()->m_loadingUI->gameObject()->activeSelf());
    // Back as the end of a play asks for it.
    auto back = std::make_shared<LevelSceneSettings>();
    // Tells the level list that it is opened after a play, and for which level. The number is
    // copied into the new settings before the switch begins.
    back->m_isFromGamePlay = true;
    back->m_levelName = play->m_levelName;
    Scenes()->LoadScene(Type::Level, back, 0.25f);
    ASSERT_TRUE(Reach(Type::Level));
    ASSERT_NE(LevelScene::Instance->m_sceneSetting, nullptr);
    EXPECT_EQ(LevelScene::Instance->m_sceneSetting->m_levelName, 1);
    // Four switches give four announcements in this order; a scene loaded twice or skipped would
    // change the list.
    EXPECT_EQ(announced, (std::vector<Type>{Type::MainMenu, Type::Level, Type::GamePlay, Type::Level}));
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// A refused switch must leave the current scene in place and the transition flag down, because a
// flag left up would refuse each later switch as well.
TEST_F(ShellTest, RefusedSwitchesChangeNothingAndLaterSwitchesStillWork) {
    Boot();
    SceneManager* scenes = Scenes();
    struct Case {
        const char* name;
        Type kind;
        const char* error;
    };
    const Case cases[] = {
        {"none", Type::None, "invalid scene type"},
        {"outside the enum", static_cast<Type>(7), "invalid scene type"},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that the error found belongs to this row and not to the one
        // before.
        logs().Clear();
        scenes->LoadScene(c.kind);
        StepFrames(3);
        EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, c.error)) << c.name;
        EXPECT_FALSE(scenes->IsInSceneTransition()) << c.name;
        EXPECT_EQ(scenes->CurrentScene()->SceneType(), Type::MainMenu) << c.name;
    }

    logs().Clear();
    scenes->LoadScene(Type::Level);
    scenes->LoadScene(Type::GamePlay);  // same frame, same wait: the first acts first
    ASSERT_TRUE(Reach(Type::Level));
    // Exactly one of the two requests is refused: the level list opens, and the later request for
    // play neither replaces it nor waits in a queue.
    EXPECT_EQ(logs().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "scene is in transition"));

    // A kind whose loader is gone is refused before the switch starts.
    engine::Object::DestroyImmediate(engine::Object::FindObjectOfType<GamePlaySceneLoader>());
    logs().Clear();
    scenes->LoadScene(Type::GamePlay);
    StepFrames(3);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "no loader"));
    EXPECT_FALSE(scenes->IsInSceneTransition());
    // The level scene is still active: the loader is looked for before the old scene is left, so
    // the player is not stranded between two scenes.
    EXPECT_EQ(world().scenes().GetActiveScene().name(), "LevelSceneGrid");
    scenes->LoadScene(Type::MainMenu);
    EXPECT_TRUE(Reach(Type::MainMenu));
}

TEST_F(ShellTest, ASceneThatAnnouncesTheWrongKindIsDroppedAndTheManagerLeavesItsTransition) {
    Boot();
    // Registers the level list's name with a builder whose scene root is a menu, so the manager
    // waits for one kind and hears another.
    world().scenes().Register("LevelSceneGrid", [](engine::Scene&) {
        engine::GameObject::Create("NotALevelSelect")->AddComponent<MenuScene>();
    });
    logs().Clear();
    Scenes()->LoadScene(Type::Level);
    ASSERT_TRUE(StepUntil([] { return engine::Object::FindObjectOfType<MenuScene>() != nullptr; }, 10));
    StepFrames(3);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "fatal error"));
    EXPECT_FALSE(Scenes()->IsInSceneTransition());
    // The wrong scene is not adopted, and the old one is not kept either. The manager is left
    // without a current scene but idle, ready for the switch below.
    EXPECT_EQ(Scenes()->CurrentScene(), nullptr);

    Scenes()->LoadScene(Type::MainMenu, nullptr, 0.25f);
    EXPECT_TRUE(Reach(Type::MainMenu));
    // Had the failed switch left its transition open, the request above would have been refused
    // with this text.
    EXPECT_FALSE(logs().Contains("scene is in transition"));
}

// Show and hide can overlap, and the latest show wins. The test goes through a complete fade-in, a
// fade-out broken off in the middle, and a hide without a fade.
TEST_F(ShellTest, TheOverlayFadesInAndOutAndComesBackForAShowWhileItFadesOut) {
    Boot();
    LoadingUIManager* loading = LoadingUIManager::Instance();
    LoadingUI* overlay = loading->m_loadingUI.get();
    ASSERT_FALSE(overlay->gameObject()->activeSelf());

    loading->ShowLoading(0.25f, false);
    EXPECT_TRUE(loading->IsShowLoadingUI());
    // 0.25 s are 15 frames, so 20 are enough for the overlay to become opaque.
    StepFrames(20);
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1.0f);
    EXPECT_NE(overlay->m_backgroundImage->sprite(), nullptr);  // the loading picture, read meanwhile

    loading->HideLoadingUI(0.5f);
    // 10 of the 30 frames of a 0.5 s fade-out: the overlay is partly transparent, which the two
    // bounds below make sure of.
    StepFrames(10);
    loading->HideLoadingUI(0.5f);  // dropped: the fade-out runs already
    EXPECT_TRUE(loading->m_isHidingUI);
    EXPECT_FALSE(loading->IsShowLoadingUI());
    const float fading = overlay->Alpha();
    ASSERT_LT(fading, 1.0f);
    ASSERT_GT(fading, 0.0f);

    // A switch asks for the overlay while it fades out: it turns back from where it is.
    loading->ShowLoading(0.25f, false);
    EXPECT_FALSE(loading->m_isHidingUI);
    EXPECT_TRUE(loading->IsShowLoadingUI());
    StepFrames(1);
    // The overlay must rise from the value it had; a fade-in that began again at 0 would be darker
    // or clearer than before and fail here.
    EXPECT_GT(overlay->Alpha(), fading);
    // Longer than the 20 frames the broken-off fade-out still had to run, so its end would have
    // switched the overlay off by now.
    StepFrames(40);
    EXPECT_TRUE(overlay->gameObject()->activeSelf()) << "the old fade-out does not end it";
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1.0f);

    loading->HideLoadingUI(0.0f);
    StepFrames(2);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(loading->m_isHidingUI);
}

// The host's two answers and the advert calls they must lead to, kept apart for showing and hiding
// the overlay.
struct OverlayAdvertCase {
    const char* name;
    bool loaded, withBanner;
    std::vector<std::string> onShow;  // advert calls, showNative without its rectangle
    std::vector<std::string> onHide;  // from the hide to the end of the fade-out
};

void PrintTo(const OverlayAdvertCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlayAdvert : public ShellTest, public ::testing::WithParamInterface<OverlayAdvertCase> {
protected:
    // AdvertCalls, with showNative's rectangle (width, height, left, bottom) taken into `nativeBox`.
    std::vector<std::string> CallsAndBox() {
        // Argument 0 is the placement, so the rectangle starts at index 1. The list is cleared for
        // each call, which leaves the box of the last one.
        for (const auto& call : Host().calls())
            if (call.method == "showNative") {
                nativeBox.clear();
                for (std::size_t i = 1; i < call.args.size(); ++i)
                    nativeBox.push_back(std::get<int>(call.args[i]));
            }
        std::vector<std::string> lines = AdvertCalls();
        for (std::string& line : lines)
            if (line.rfind("showNative(", 0) == 0) line = line.substr(0, line.find(',')) + ")";
        return lines;
    }

    std::vector<int> nativeBox;
};

TEST_P(OverlayAdvert, NativeAdvertFillsTheOverlaysBoxAndTheBannerComesBackAfterIt) {
    const OverlayAdvertCase& c = GetParam();
    Boot();
    const std::string advert(engine::DesktopHost::kAdvertClass);
    // Set after Boot, so the start-up overlays ran with the host's default answers and don't
    // matter to the row.
    Host().SetAnswer(advert, "getNativeLoaded", c.loaded);
    Host().SetAnswer(advert, "getNativeWithBanner", c.withBanner);
    LoadingUIManager* loading = LoadingUIManager::Instance();

    Host().ClearCalls();
    loading->ShowLoading(0.25f, false);
    EXPECT_EQ(CallsAndBox(), c.onShow);
    EXPECT_EQ(loading->_haveNativeAd, c.loaded);
    if (c.loaded) {
        ASSERT_EQ(nativeBox.size(), 4u);
        const int width = nativeBox[0], height = nativeBox[1], left = nativeBox[2], bottom = nativeBox[3];
        // The box is rounded to whole pixels, so its shape matches the wanted aspect only within a
        // small margin.
        EXPECT_NEAR(static_cast<float>(width) / static_cast<float>(height), LoadingUIManager::NativeAdAspect,
                    0.01f);
        // The four bounds keep the advert on the screen, with left and bottom measured from the
        // lower left corner.
        EXPECT_GE(left, 0);
        EXPECT_GE(bottom, 0);
        EXPECT_LE(left + width, engine::Screen::width());
        EXPECT_LE(bottom + height, engine::Screen::height());
    }
    // Lets the 0.25 s fade-in finish, so the hide starts from a fully shown overlay.
    StepFrames(20);

    Host().ClearCalls();
    loading->HideLoadingUI(0.5f);
    // 40 frames outlast the 30 of the fade-out, so calls made at its end are in the list as well.
    StepFrames(40);
    EXPECT_FALSE(loading->m_loadingUI->gameObject()->activeSelf());
    EXPECT_EQ(CallsAndBox(), c.onHide);
    EXPECT_FALSE(loading->_haveNativeAd);
}

// On show, the banner stays unless a native advert is loaded that the host does not allow beside
// it. On hide, the native advert is taken away before the banner returns; with none loaded there
// is no nativeAdHide call.
INSTANTIATE_TEST_SUITE_P(
    Answers, OverlayAdvert,
    ::testing::Values(
        OverlayAdvertCase{"NoNativeAdvert",
                          false,
                          true,
                          {"getNativeLoaded(10)", "getNativeWithBanner()", "showBanner()"},
                          {"showBanner()"}},
        OverlayAdvertCase{"NativeAlone",
                          true,
                          false,
                          {"getNativeLoaded(10)", "getNativeWithBanner()", "hideBanner()", "showNative(10)"},
                          {"nativeAdHide()", "showBanner()"}},
        OverlayAdvertCase{"NativeWithBanner",
                          true,
                          true,
                          {"getNativeLoaded(10)", "getNativeWithBanner()", "showBanner()", "showNative(10)"},
                          {"nativeAdHide()", "showBanner()"}}),
    [](const auto& param) { return std::string(param.param.name); });

// A content scene's service whose set-up takes `frames` frames; it notes the frame it started in.
class SlowService : public BaseGameService {
public:
    int priority = 0;
    int frames = 0;
    int startedFrame = -1;
    int InitPriority() const override { return priority; }
    // Notes its frame before the first wait, so the note is the moment the loader started it. With
    // frames at 0 it has no wait and finishes in the same frame.
    engine::Routine SetupAsync() override {
        startedFrame = engine::Time::frameCount();
        for (int i = 0; i < frames; ++i)
            co_yield engine::Wait::NextFrame;
        OnFinishSetup();
    }
};

// A scene root that stays out of the scene switching.
class QuietScene : public BaseScene {
public:
    // Claims to be a level scene so that the level loader can be used on it.
    SceneInfo::Type SceneType() const override { return Type::Level; }

private:
    // Empty in place of the base start, so that the scene does not announce itself and the manager
    // goes on with the real one.
    void Start() override {}
};

TEST_F(ShellTest, SceneServicesAreSetUpAGroupOfEqualPriorityAtATime) {
    Boot();
    auto* scene = engine::GameObject::Create("Quiet")->AddComponent<QuietScene>();
    auto* loader = engine::Object::FindObjectOfType<LevelSceneLoader>();
    struct Plan {
        int priority;
        int frames;
    };
    // Lower numbers go first. Entries 1 and 3 form the group of priority 0 and entries 0 and 2
    // that of priority 5; they are mixed here so that list order can't pass for priority order.
    const Plan plans[] = {{5, 0}, {0, 2}, {5, 1}, {0, 0}};
    std::vector<BaseGameService*> services;
    std::vector<SlowService*> slow;
    for (const Plan& plan : plans) {
        auto* service = scene->gameObject()->AddComponent<SlowService>();
        service->priority = plan.priority;
        service->frames = plan.frames;
        services.push_back(service);
        slow.push_back(service);
    }
    StepFrames(1);
    const int start = engine::Time::frameCount();
    engine::RoutineHandle run = loader->StartRoutine(loader->SetupGameService(scene, services));
    // The routine runs up to its first wait as soon as it is started, so both services of the
    // first group begin in this very frame, before another step.
    EXPECT_EQ(slow[1]->startedFrame, start);
    EXPECT_EQ(slow[3]->startedFrame, start);
    EXPECT_EQ(slow[0]->startedFrame, -1);  // held until both of priority 0 are done
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }, 10));
    // The slower service of priority 0 takes 2 frames, so the next group starts at start + 2, with
    // no extra frame between the groups.
    EXPECT_EQ(slow[0]->startedFrame, start + 2);
    EXPECT_EQ(slow[2]->startedFrame, start + 2);
    for (SlowService* service : slow)
        EXPECT_TRUE(service->SetupIsComplete());

    engine::RoutineHandle none = loader->StartRoutine(loader->SetupGameService(scene, {}));
    EXPECT_FALSE(none.IsRunning());  // an empty list costs no frame
}

TEST_F(ShellTest, TheDebugUnlockOpensEveryLevelTheRulesAllowWithoutCoins) {
    Boot();
    GameApp::UnlockAllLevel();
    LevelManager* levels = LevelManager::Instance();
    ASSERT_FALSE(levels->m_levelItemInfoList.empty());
    for (const LevelItemInfo& level : levels->m_levelItemInfoList) {
        const EpisodeInfo* episode = levels->GetEpisodeInfo(level.m_definition.m_episodeName);
        ASSERT_NE(episode, nullptr);
        // The unlock does not go past the rules: a level that costs coins, or one in an episode
        // marked m_isTBC, stays locked. The comparison covers both directions, so a level opened
        // wrongly fails as well.
        const bool open = level.m_definition.m_coinToUnlock == 0 && !episode->m_episodeDefinition.m_isTBC;
        EXPECT_EQ(level.m_status.m_isUnlocked, open) << "level " << level.m_levelName;
    }
}

TEST_F(ShellTest, AMissingLevelHeaderStopsStartUpWithAnError) {
    StartWithoutLevelHeader();
    world().scenes().LoadSceneAsync("KernelScene");
    // Two seconds, well beyond the frames a good start needs to ask for the menu, so what has not
    // happened by now was stopped and not just late.
    StepFrames(120);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "level header could not be read"));
    EXPECT_FALSE(GameApp::Instance()->m_isKernelLoaded);
    // No event came, so listeners never work with levels that were not loaded, and the logo stays
    // up over the unfinished start.
    EXPECT_EQ(kernelEventFrame, -1);
    EXPECT_FALSE(logs().Contains("LoadLevel with Single"));
    EXPECT_TRUE(LogoShows());
}

TEST_F(ShellTest, AContentSceneOpenedAloneBringsTheKernelInAndIsAdopted) {
    world().scenes().LoadSceneAsync("LevelSceneGrid");
    ASSERT_TRUE(Reach(Type::Level));
    // 2 counts the content scene and the kernel scene brought in beside it, which tells start-up
    // that there is already a scene to adopt.
    EXPECT_TRUE(logs().Contains("kernel is loaded, sceneCount = 2"));
    EXPECT_FALSE(world().scenes().GetSceneByName("KernelScene").IsValid());
    // Start-up asks for the menu half a second after the kernel event; a full second without that
    // request shows that it was left out, not delayed.
    StepFrames(60);
    EXPECT_FALSE(logs().Contains("LoadLevel with Single"));  // no default scene over it
    EXPECT_EQ(Scenes()->CurrentScene()->SceneType(), Type::Level);
}

}  // namespace
}  // namespace KelvoGame::Bubble
