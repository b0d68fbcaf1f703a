/*
 * Checks the two ways of reaching a component by its type. Singleton finds or makes its one
 * instance and refuses to give another after that one is destroyed or the application quits, while
 * CachedComponent looks up and remembers but creates nothing. The tests load small registered
 * scenes to see what survives a scene change and read the log for the warnings and errors.
 * DebugUtils is checked at the end.
 */
#include <stdexcept>
#include <string>

#include "core/CachedComponent.h"
#include "core/DebugUtils.h"
#include "core/ObjectExtension.h"
#include "core/Singleton.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Object;

// A singleton stays gone for the rest of the process once its component is destroyed, and every world
// of these tests ends by destroying its objects: each test therefore has service types of its own.
class AudioService : public Singleton<AudioService> {};
class ProfileService : public Singleton<ProfileService> {};
class LevelService : public Singleton<LevelService> {};
class TextureService : public Singleton<TextureService> {};
class MenuService : public Singleton<MenuService> {};
class KernelService : public Singleton<KernelService> {};
class RunService : public Singleton<RunService> {};
// Moves itself out of its scene as it wakes. It therefore draws no warning when made in a content
// scene and outlives that scene, unlike MenuService.
class SelfKeptService : public Singleton<SelfKeptService> {
    void Awake() override { DontDestroyOnLoad(gameObject()); }
};

// The number tells which scene built the object, so a test can see whether a lookup returned the
// current scene's instance or an earlier one.
class BoardRoot : public engine::Behaviour {
public:
    int level = 0;
};

class Lookups : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        for (const char* scene : {"KernelScene", "MainMenuScene"})
            world().scenes().Register(scene, [](engine::Scene&) {});
        for (int level : {1, 2})
            world().scenes().Register("Play" + std::to_string(level), [level](engine::Scene&) {
                // Runs when the scene is loaded, after the loop has ended, which is why the level
                // is captured by value.
                GameObject::Create("Board")->AddComponent<BoardRoot>()->level = level;
            });
    }

    bool HasLine(LogLevel level, const std::string& text) {
        for (const auto& line : logs().lines())
            if (line.level == level && line.text == text) return true;
        return false;
    }
};

TEST_F(Lookups, SingletonIsMadeOnceOnAnObjectNamedAfterItsType) {
    AudioService* audio = AudioService::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->gameObject()->name(), "AudioService");
    EXPECT_EQ(AudioService::Instance(), audio);
    EXPECT_EQ(Object::FindObjectsOfType<AudioService>().size(), 1u);
    EXPECT_TRUE(AudioService::HasInstance());
}

TEST_F(Lookups, SingletonFindsTheOneInTheScene) {
    auto* placed = GameObject::Create("Services")->AddComponent<ProfileService>();
    EXPECT_EQ(ProfileService::Instance(), placed);
    // The instance was found on an object with another name. Had the lookup made its own, an
    // object named after the type would exist.
    EXPECT_EQ(GameObject::Find("ProfileService"), nullptr);
}

TEST_F(Lookups, SingletonIsGoneForTheRestOfTheRunOnceDestroyedOrQuit) {
    // Each ending needs a service type of its own, because a type that is gone cannot be used by
    // the next row. Function pointers let one loop handle the different types.
    struct Case {
        const char* how;
        const char* type;
        Object* (*instance)();
        bool (*hasInstance)();
        void (*addAnother)();
        void (*end)(Lookups&, Object*);
    };
    const Case cases[] = {
        {"destroyed", "LevelService", []() -> Object* { return LevelService::Instance(); },
         &LevelService::HasInstance, [] { GameObject::Create("Late")->AddComponent<LevelService>(); },
         [](Lookups& t, Object* service) {
             // This row removes the component and steps a frame so that the destruction takes
             // effect. The quit row destroys nothing: the notice alone must be enough to end the
             // service.
             Object::Destroy(service);
             t.StepFrames(1);
         }},
        {"quit", "TextureService", []() -> Object* { return TextureService::Instance(); },
         &TextureService::HasInstance, [] { GameObject::Create("Late")->AddComponent<TextureService>(); },
         [](Lookups& t, Object*) { t.world().NotifyApplicationQuit(); }},
    };
    for (const Case& c : cases) {
        Object* service = c.instance();
        ASSERT_NE(service, nullptr) << c.how;
        c.end(*this, service);
        // Cleared so that the line looked for below can come from the next call and not from the
        // ending itself.
        logs().Clear();

        EXPECT_EQ(c.instance(), nullptr) << c.how;
        EXPECT_TRUE(
            HasLine(LogLevel::Info, std::string(c.type) +
                                        " [Singleton] is already destroyed. Returning null. Please check "
                                        "HasInstance first before accessing instance in destructor."))
            << c.how;
        EXPECT_FALSE(c.hasInstance()) << c.how;
        // Even a component that was added by hand afterwards is not picked up, so the ended state
        // takes precedence over a search of the scene.
        c.addAnother();
        EXPECT_EQ(c.instance(), nullptr) << c.how << ": a later one is not found either";
    }
}

// A service made on demand in a content scene dies with that scene; the kernel scene must own it.
TEST_F(Lookups, SingletonMadeOutsideThePersistentSceneWarns) {
    struct Case {
        const char* scene;
        Object* (*instance)();
        bool warns;
    };
    // The same menu scene appears twice, with and without a warning. What differs is whether the
    // service keeps itself across scene loads, not the scene alone.
    const Case cases[] = {
        {"KernelScene", []() -> Object* { return KernelService::Instance(); }, false},
        {"MainMenuScene", []() -> Object* { return SelfKeptService::Instance(); }, false},
        {"MainMenuScene", []() -> Object* { return MenuService::Instance(); }, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadScene(c.scene));
        logs().Clear();
        ASSERT_NE(c.instance(), nullptr);
        EXPECT_EQ(logs().Count(LogLevel::Warning), c.warns ? 1 : 0) << c.scene;
        EXPECT_EQ(
            logs().Contains(LogLevel::Warning, "[Singleton] was created in the scene \"MainMenuScene\""),
            c.warns);
    }
    // Loading a play scene unloads the menu scene and whatever it owned. The self-kept service was
    // made before that same scene was loaded a second time, so it has now come through two loads.
    ASSERT_TRUE(LoadScene("Play1"));
    EXPECT_FALSE(MenuService::HasInstance()) << "it went with the menu scene";
    EXPECT_TRUE(SelfKeptService::HasInstance());
}

// A run is one world: a test that launches the game again in a new world gets its services again.
TEST(SingletonRuns, ServiceGoneAtTheEndOfOneWorldIsMadeAgainInTheNext) {
    {
        // The inner scope ends the first world before the second is made. The service is already
        // refused inside it after the quit notice, so the later success is due to the new world.
        engine::testing::HeadlessWorld first;
        ASSERT_NE(RunService::Instance(), nullptr);
        first.world().NotifyApplicationQuit();
        EXPECT_EQ(RunService::Instance(), nullptr);
    }
    engine::testing::HeadlessWorld second;
    RunService* again = RunService::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(RunService::Instance(), again);
}

TEST_F(Lookups, CachedComponentNeverMakesOneAndFindsTheNextScenes) {
    const std::size_t objects = world().objects().Count();
    EXPECT_EQ(CachedComponent<BoardRoot>::Instance(), nullptr);
    // The failed lookup leaves the number of objects unchanged. The empty result must not be
    // remembered either, as the lookup after the scene load has to succeed.
    EXPECT_EQ(world().objects().Count(), objects);

    ASSERT_TRUE(LoadScene("Play1"));
    ASSERT_NE(CachedComponent<BoardRoot>::Instance(), nullptr);
    EXPECT_EQ(CachedComponent<BoardRoot>::Instance()->level, 1);
    // This load replaces the first play scene, so the remembered component is destroyed and the
    // cache has to search again. Level 2 shows that it did.
    ASSERT_TRUE(LoadScene("Play2"));
    ASSERT_NE(CachedComponent<BoardRoot>::Instance(), nullptr);
    EXPECT_EQ(CachedComponent<BoardRoot>::Instance()->level, 2);
    EXPECT_EQ(ObjectExtension::FindObjectOfTypeInCache<BoardRoot>(nullptr),
              CachedComponent<BoardRoot>::Instance());
    EXPECT_EQ(logs().ErrorCount(), 0);
}

TEST_F(Lookups, CachedComponentReportsADuplicateOnlyWhenRefilling) {
    ASSERT_TRUE(LoadScene("Play1"));
    // Loaded additively so that both boards exist at once, which a normal load would prevent.
    ASSERT_TRUE(LoadScene("Play2", engine::LoadSceneMode::Additive));
    logs().Clear();
    BoardRoot* first = CachedComponent<BoardRoot>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level, 1);
    // The second call is answered from the cache without a new search, so the log still holds the
    // single error from the first call.
    EXPECT_EQ(CachedComponent<BoardRoot>::Instance(), first);
    EXPECT_EQ(logs().lines().size(), 1u);
    EXPECT_TRUE(
        HasLine(LogLevel::Error,
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it."));
}

TEST_F(Lookups, DebugUtilsAssertThrowsOnlyOnAFalseConditionAndLogWritesNothing) {
    EXPECT_NO_THROW(DebugUtils::Assert(true, "fine"));
    // Caught by hand because the message is checked as well as the type. If the call returns
    // normally, the failure is recorded on the next statement and no exception reaches the
    // handler.
    try {
        DebugUtils::Assert(false, "row out of range");
        ADD_FAILURE() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "row out of range");
    }
    DebugUtils::Log("progress");
    EXPECT_TRUE(logs().lines().empty());
}

}  // namespace
}  // namespace KelvoGame
