/*
 * Checks loading and unloading of scenes: when builders run, when hooks fire, which objects
 * survive, and how requests queue behind one another. The fixture registers three scenes whose
 * builders create the same small tree, with a recorder that logs its hooks under the scene's name
 * and a component configured after it is added. Requests return an operation that normally
 * completes when frames are stepped, so the tests look at the state both before and after
 * stepping. The last test covers the order in which searches by type return objects across scenes.
 */
#include <string>
#include <vector>

#include "HookRecorder.h"
#include "engine/scene/Ref.h"
#include "engine/testing/WorldTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Object;
using engine::Ref;
using engine::Scene;

// A value "set in the scene" after AddComponent, which Awake must already see.
class Configured : public engine::Behaviour {
public:
    int speed = 0;
    // Stays -1 until Awake has run, so a missing Awake can be told from one that ran too early and
    // saw the default 0.
    int speedSeenInAwake = -1;

private:
    void Awake() override { speedSeenInAwake = speed; }
};

class SceneLoad : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // Only registers the builders; no scene is built until a test loads it. Capturing the name
        // pointer by value is enough, because it points at a string literal.
        for (const char* name : {"Menu", "Play", "Hud"})
            world().scenes().Register(name, [this, name](Scene& scene) {
                built.push_back(scene.name());
                GameObject* root = GameObject::Create(std::string(name) + "Root");
                root->AddComponent<HookRecorder>(&hooks, name);
                // The value is set after AddComponent returns, so an Awake run inside AddComponent
                // would see 0 instead of 7.
                root->AddComponent<Configured>()->speed = 7;
                GameObject::Create("Child", root->transform());
            });
    }
    std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (int i = 0; i < world().scenes().sceneCount(); ++i)
            names.push_back(world().scenes().GetSceneAt(i).name());
        return names;
    }

    std::vector<std::string> built;
    // Recorders hold a pointer to this list, and lines from all scenes land in it in the order the
    // hooks fire.
    std::vector<std::string> hooks;
};

TEST_F(SceneLoad, CompletesOverAFrameAndWakesAfterTheBuilder) {
    auto operation = world().scenes().LoadSceneAsync("Menu");
    EXPECT_FALSE(operation->isDone());
    EXPECT_TRUE(built.empty()) << "nothing is built inside the call";
    StepFrames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(world().scenes().GetActiveScene().name(), "Menu");
    GameObject* root = GameObject::Find("MenuRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->scene(), world().scenes().GetActiveScene());
    EXPECT_EQ(root->GetComponent<Configured>()->speedSeenInAwake, 7);
    // Loads run at the start of a frame, so the new objects start and update in that same frame.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Menu.Awake", "Menu.OnEnable", "Menu.Start", "Menu.Update",
                                               "Menu.LateUpdate"}));
}

TEST_F(SceneLoad, SingleReplacesEverythingButThePersistentObjects) {
    ASSERT_TRUE(LoadScene("Menu"));
    GameObject* kept = GameObject::Create("Kept");
    // A Ref can be tested after its object may have been destroyed, which a raw pointer could not.
    Ref<HookRecorder> keptRecorder = kept->AddComponent<HookRecorder>(&hooks, "kept");
    Object::DontDestroyOnLoad(kept);
    EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
    Ref<GameObject> menuRoot = GameObject::Find("MenuRoot");
    ASSERT_TRUE(LoadScene("Hud", LoadSceneMode::Additive));
    // Drops the lines from loading Menu and Hud, so that the list begins with what loading Play
    // causes.
    hooks.clear();

    ASSERT_TRUE(LoadScene("Play"));
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(GameObject::Find("HudRoot"), nullptr);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Play"}) << "the persistent scene is not counted";
    EXPECT_TRUE(keptRecorder);
    // Two old scenes give two lines each and Play's waking gives two more, so 6. If fewer had been
    // recorded, resize would pad with empty strings and the comparison would still fail.
    hooks.resize(6);  // the frame's updates follow
    EXPECT_EQ(hooks, (std::vector<std::string>{"Menu.OnDisable", "Menu.OnDestroy", "Hud.OnDisable",
                                               "Hud.OnDestroy", "Play.Awake", "Play.OnEnable"}));
}

TEST_F(SceneLoad, AdditiveKeepsTheActiveSceneAndUnloadTakesOnlyItsObjects) {
    ASSERT_TRUE(LoadScene("Menu"));
    ASSERT_TRUE(LoadScene("Hud", LoadSceneMode::Additive));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu", "Hud"}));
    // An additive load leaves the active scene as it was, although Hud was loaded last.
    EXPECT_EQ(world().scenes().GetActiveScene().name(), "Menu");
    EXPECT_EQ(GameObject::Find("HudRoot")->scene().name(), "Hud");

    // The handle is taken before unloading, so that it can be checked once its scene is gone.
    Scene hud = world().scenes().GetSceneByName("Hud");
    auto operation = world().scenes().UnloadSceneAsync(hud);
    EXPECT_TRUE(hud.isLoaded()) << "unloads in a later frame";
    StepFrames(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(hud.IsValid());
    EXPECT_EQ(hud.name(), "") << "an old handle reads as nothing";
    EXPECT_EQ(GameObject::Find("HudRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneLoad, TheLastLoadedSceneStays) {
    ASSERT_TRUE(LoadScene("Menu"));
    // The lambda owns the operation while frames are stepped. A refused unload must also report
    // done, or the wait would not end that way.
    StepUntil([op = world().scenes().UnloadSceneAsync("Menu")] { return op->isDone(); });
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Menu"});
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "last loaded scene"));
}

TEST_F(SceneLoad, HeldActivationWaitsAtNinetyPercentAndHoldsLaterRequests) {
    ASSERT_TRUE(LoadScene("Menu"));
    auto play = world().scenes().LoadSceneAsync("Play");
    // Has to be set before any frame is stepped, since one frame is enough to complete a load that
    // is not held.
    play->allowSceneActivation = false;
    auto hud = world().scenes().LoadSceneAsync("Hud", LoadSceneMode::Additive);
    // Five frames are well beyond the one a free load takes, so whatever is still pending is
    // pending because of the hold.
    StepFrames(5);
    EXPECT_FLOAT_EQ(play->progress(), 0.9f);
    EXPECT_FALSE(play->isDone());
    EXPECT_FALSE(hud->isDone());
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Menu"});

    play->allowSceneActivation = true;
    // One frame completes both in request order: Play replaces Menu, then Hud is added beside it.
    // The other order would have let Play remove Hud.
    StepFrames(1);
    EXPECT_TRUE(play->isDone() && hud->isDone());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Play", "Hud"}));
}

TEST_F(SceneLoad, UnknownNamesAreLoggedAndFinishAtOnce) {
    auto operation = world().scenes().LoadSceneAsync("Nowhere");
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "'Nowhere'"));
    // Unloading a name that is not loaded also returns an operation, already done, so callers can
    // read it without a null check.
    EXPECT_TRUE(world().scenes().UnloadSceneAsync("Nowhere")->isDone());
}

TEST_F(SceneLoad, FindsByTypeInLoadThenHierarchyOrder) {
    ASSERT_TRUE(LoadScene("Menu"));
    GameObject* early = GameObject::Create("Early");
    early->AddComponent<Configured>();
    Object::DontDestroyOnLoad(early);  // the persistent scene comes after Menu, which was loaded first
    ASSERT_TRUE(LoadScene("Hud", LoadSceneMode::Additive));
    GameObject* hudRoot = GameObject::Find("HudRoot");
    GameObject* hidden = GameObject::Create("Hidden", hudRoot->transform());
    hidden->AddComponent<Configured>();
    hidden->SetActive(false);
    // Created after Early but listed before it, because it sits in Menu's hierarchy and creation
    // order does not count.
    Configured* deep = GameObject::Create("Deep", GameObject::Find("MenuRoot/Child")->transform())
                           ->AddComponent<Configured>();

    auto names = [](const std::vector<Configured*>& found) {
        std::vector<std::string> n;
        for (auto* c : found)
            n.push_back(c->name());
        return n;
    };
    // Hidden is missing here only because it is inactive; passing true brings it in after its
    // parent HudRoot.
    EXPECT_EQ(names(Object::FindObjectsOfType<Configured>()),
              (std::vector<std::string>{"MenuRoot", "Deep", "Early", "HudRoot"}));
    EXPECT_EQ(names(Object::FindObjectsOfType<Configured>(true)),
              (std::vector<std::string>{"MenuRoot", "Deep", "Early", "HudRoot", "Hidden"}));
    EXPECT_EQ(Object::FindObjectOfType<Configured>()->name(), "MenuRoot");
    deep->SetEnabled(false);
    // The same four as in the first search: Deep is disabled, but its object is still active.
    EXPECT_EQ(Object::FindObjectsOfType<Configured>().size(), 4u) << "disabled components are found";
}

}  // namespace
}  // namespace scenetest
