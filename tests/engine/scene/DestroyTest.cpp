/*
 * Checks when destroyed objects really go away and what references to them report before and
 * after. A deferred destroy takes effect at the end of the frame or after a delay, an immediate
 * one inside the call. The last test destroys objects from within the update loop itself, and
 * counts updates to show that no survivor is skipped.
 */
#include <string>
#include <utility>
#include <vector>

#include "HookRecorder.h"
#include "engine/scene/Ref.h"
#include "engine/testing/WorldTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;

class Destroy : public engine::testing::WorldTest {
protected:
    std::vector<std::string> hooks;
};

// Has no tie to the engine's object types, so a reference to it shows that tracking works through
// a plain interface too.
struct IPoints {
    virtual ~IPoints() = default;
    virtual int Points() const = 0;
};
class Scorer : public engine::Behaviour, public IPoints {
public:
    int Points() const override { return 3; }
};

TEST_F(Destroy, RefsGoNullAtTheEndOfTheFrameNotBefore) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    Ref<GameObject> rootRef = root;
    Ref<Scorer> childComponent = child->AddComponent<Scorer>();
    Ref<IPoints> byInterface = childComponent.get();
    Ref<engine::Component> copy = childComponent;

    Object::Destroy(root);
    EXPECT_TRUE(root->IsDestroyed());
    // Destroy only marks the object: IsDestroyed is already true, yet references and Find keep
    // working until the frame ends.
    EXPECT_TRUE(rootRef && childComponent && byInterface && copy) << "still there for the rest of the frame";
    EXPECT_EQ(GameObject::Find("Root/Child"), child);

    StepFrames(1);
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(childComponent, nullptr);
    EXPECT_EQ(byInterface.get(), nullptr);
    EXPECT_FALSE(copy);
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
    // Nothing may remain of the tree: both objects, their transforms and the scorer are gone.
    EXPECT_EQ(world().objects().Count(), 0u);
}

TEST_F(Destroy, DereferencingADeadRefStopsADebugBuildWithTheTypesName) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds do not check";
#else
    // In this style GoogleTest runs the test binary anew for each death check instead of only
    // forking, which is the dependable choice when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Ref<Scorer> scorer = GameObject::Create("A")->AddComponent<Scorer>();
    Ref<IPoints> byInterface = scorer.get();
    Object::DestroyImmediate(scorer->gameObject());
    // The expected text is a regular expression, so the parentheses of the anonymous namespace are
    // escaped.
    EXPECT_DEATH(
        static_cast<void>(scorer->Points()),
        "Ref<scenetest::\\(anonymous namespace\\)::Scorer>: dereferenced after its target was destroyed");
    EXPECT_DEATH(static_cast<void>((*byInterface).Points()), "IPoints>: dereferenced after");
    // A reference that never had a target gives another message than one whose target died, so the
    // two cases must stay distinguishable.
    Ref<GameObject> never;
    EXPECT_DEATH(static_cast<void>(never->name()), "Ref<engine::GameObject>: dereferenced while null");
#endif
}

TEST_F(Destroy, ImmediateIsDoneInsideTheCall) {
    GameObject* go = GameObject::Create("A");
    Ref<HookRecorder> recorder = go->AddComponent<HookRecorder>(&hooks, "a");
    Ref<engine::Transform> transform = go->transform();
    Object::DestroyImmediate(go);
    // No Start appears, because no frame was stepped between adding the component and destroying
    // it.
    EXPECT_EQ(hooks, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(transform);
    EXPECT_EQ(world().scenes().GetActiveScene().rootCount(), 0);
}

TEST_F(Destroy, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> go = GameObject::Create("A");
    Object::Destroy(go.get(), 0.1f);
    // Stepping stops in the first frame that leaves the reference null, so the frame count below
    // is the exact delay. The limit of 20 ends the loop if the object never goes.
    EXPECT_TRUE(StepUntil([&] { return !go; }, 20));
    EXPECT_EQ(engine::Time::frameCount(), 6) << "0.1 s is six frames";
}

TEST_F(Destroy, TheTransformCannotBeDestroyedAlone) {
    GameObject* go = GameObject::Create("A");
    Object::DestroyImmediate(go->transform());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "cannot be destroyed"));
    EXPECT_EQ(go->transform()->gameObject(), go);
}

// Behaviours destroy others from inside Update, before and after themselves in the list; the
// phase must neither skip a survivor nor touch a freed one (the sanitizer build checks the latter).
class Destroyer : public engine::Behaviour {
public:
    std::vector<Ref<GameObject>> victims;
    bool destroySelf = false;
    bool spawn = false;
    // A counter shared by the whole group. It must be set before the first Update, which
    // increments it without a check.
    int* updates = nullptr;

private:
    void Update() override {
        ++*updates;
        for (auto& v : victims)
            DestroyImmediate(v.get());
        victims.clear();
        if (destroySelf) Destroy(gameObject());
        // The exchange clears the flag as it reads it, so one object is spawned and not one per
        // frame.
        if (std::exchange(spawn, false))
            GameObject::Create("Spawned")->AddComponent<Destroyer>()->updates = updates;
    }
};

TEST_F(Destroy, DestroyingFromUpdateIsSafeForTheRestOfTheList) {
    int updates = 0;
    std::vector<Destroyer*> d;
    for (int i = 0; i < 6; ++i) {
        d.push_back(GameObject::Create("D" + std::to_string(i))->AddComponent<Destroyer>());
        d.back()->updates = &updates;
    }
    // D0 removes D1 ahead of its turn but itself only at the end of the frame, so D0 still counts.
    // D3 removes D2, which has had its turn, and D5, which has not. That gives four updates.
    d[0]->victims = {d[1]->gameObject()};
    d[0]->destroySelf = true;
    d[3]->victims = {d[2]->gameObject(), d[5]->gameObject()};
    d[3]->spawn = true;
    StepFrames(1);
    EXPECT_EQ(updates, 4) << "D0, D2, D3, D4; D1 and D5 go before their turn, the new one waits for Start";
    EXPECT_EQ(world().behaviours().Count(), 3u) << "D3, D4 and the new one";
    StepFrames(1);
    // D3, D4 and the spawned one, now started, each update once more: 4 + 3 = 7.
    EXPECT_EQ(updates, 4 + 3);
}

}  // namespace
}  // namespace scenetest
