/*
 * Checks pools that recycle copies of a template object. The fixture registers a "Coin" builder
 * that counts its runs, so a test can tell a recycled copy from a newly built one, and a behaviour
 * on each copy counts its own wake-ups. Tests make a pool from an inactive template, spawn and
 * despawn through it, then look at the idle count, the parent and the active flag. Destruction is
 * deferred, so tests that expect an object to be gone step a frame first and watch it through a
 * Ref.
 */
#include <vector>

#include "engine/pool/PoolSystem.h"
#include "engine/testing/WorldTest.h"

namespace pooltest {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Object;
using engine::PoolSystem;
using engine::Ref;
using engine::TemplatePool;
using engine::Vector3;

// Counts its own lifecycle calls. Zero awakes on a copy means it was never active, and enables and
// disables tell activation and sleep apart.
class Coin : public engine::Behaviour {
public:
    int awakes = 0;
    int enables = 0;
    int disables = 0;

private:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Away from the origin, so a copy that came back at a default position would not pass for one in
// the template's pose.
const Vector3 kCoinPosition{1.0f, 2.0f, 0.0f};

class TemplatePools : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // The builder runs for templates as well as for pooled copies, so tests reset `builds`
        // after their setup and before the calls they want to count.
        world().templates().Register("Coin", [this](GameObject& root) {
            ++builds;
            root.transform()->SetLocalPosition(kCoinPosition);
            root.AddComponent<Coin>();
        });
        coinTemplate = MakeTemplate();
    }

    // Scenes keep their templates inactive, so that nothing of them runs.
    GameObject* MakeTemplate() {
        GameObject* made = Object::Instantiate("Coin");
        made->SetActive(false);
        return made;
    }
    PoolSystem& pools() { return PoolSystem::Current(); }

    int builds = 0;
    GameObject* coinTemplate = nullptr;
};

TEST_F(TemplatePools, PreloadMakesSleepingCopiesUnderThePoolRootUpToTheCapacity) {
    struct Case {
        int preload;
        int capacity;
        int idle;
    };
    // A capacity of 0 sets no limit: {3, 0} keeps all three copies. {3, 2} stops at two, and the
    // third is not even built, since `builds` must equal the idle count.
    for (Case c : {Case{3, 0, 3}, Case{3, 2, 2}, Case{0, 0, 0}}) {
        GameObject* source = MakeTemplate();
        builds = 0;
        TemplatePool* pool = pools().CreatePool(source, c.preload, c.capacity);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->idleCount(), c.idle) << c.preload << "/" << c.capacity;
        EXPECT_EQ(builds, c.idle);
        EXPECT_EQ(pool->transform()->childCount(), c.idle);
        for (int i = 0; i < pool->transform()->childCount(); ++i) {
            GameObject* idle = pool->transform()->GetChild(i)->gameObject();
            EXPECT_FALSE(idle->activeSelf());
            EXPECT_EQ(idle->GetComponent<Coin>()->awakes, 0) << "an idle copy does not wake";
        }
    }
}

TEST_F(TemplatePools, SpawnPlacesAnInstanceUnderTheParentActiveOrNot) {
    GameObject* board = GameObject::Create("Board");
    // With the board at x = 10, a coin under it keeps local (1, 2) and so stands at world (11, 2).
    // Spawning applies the template's pose relative to the parent.
    board->transform()->SetPosition({10.0f, 0.0f});
    struct Case {
        bool underBoard;
        bool active;
    };
    for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        // One copy is preloaded, so the spawn below takes it from the idle ones and leaves none.
        TemplatePool* pool = pools().CreatePool(MakeTemplate(), 1);
        GameObject* coin = pool->Spawn(c.underBoard ? board->transform() : nullptr, c.active);
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->transform()->parent(), c.underBoard ? board->transform() : nullptr);
        EXPECT_EQ(coin->activeInHierarchy(), c.active);
        EXPECT_EQ(coin->GetComponent<Coin>()->enables, c.active ? 1 : 0);
        EXPECT_EQ(coin->transform()->localPosition(), kCoinPosition);
        EXPECT_TRUE(pool->IsSpawned(coin));
        EXPECT_EQ(pool->idleCount(), 0);
    }
}

TEST_F(TemplatePools, DespawnPutsTheInstanceToSleepUnderThePoolRootForTheNextSpawn) {
    GameObject* board = GameObject::Create("Board");
    TemplatePool* pool = pools().CreatePool(coinTemplate);
    GameObject* coin = pool->Spawn(board->transform());
    // The pose is spoiled before the coin goes back, so the checks after the second spawn prove
    // that position and scale are restored.
    coin->transform()->SetLocalPosition({5.0f, 5.0f});
    coin->transform()->SetLocalScale({0.1f, 0.1f, 1.0f});

    EXPECT_TRUE(pool->Despawn(coin));
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->GetComponent<Coin>()->disables, 1);
    EXPECT_EQ(coin->transform()->parent(), pool->transform());
    EXPECT_FALSE(pool->IsSpawned(coin));
    EXPECT_EQ(pool->idleCount(), 1);

    // Building the template and the first coin has already raised the counter. From here 0 means
    // the idle coin was reused, and 1 means a copy was built because none was left.
    builds = 0;
    EXPECT_EQ(pool->Spawn(board->transform()), coin);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(coin->transform()->localPosition(), kCoinPosition) << "a recycled copy looks like a fresh one";
    EXPECT_EQ(coin->transform()->localScale(), Vector3::one());
    EXPECT_NE(pool->Spawn(board->transform()), coin) << "nothing idle: a new copy";
    EXPECT_EQ(builds, 1);
}

TEST_F(TemplatePools, DespawnRefusesWhatIsNotOutOfThePool) {
    TemplatePool* pool = pools().CreatePool(coinTemplate);
    // Made from the same template name but not by this pool, so looking like a pooled coin is not
    // enough to be taken in.
    GameObject* stranger = Object::Instantiate("Coin");
    GameObject* coin = pool->Spawn();
    ASSERT_TRUE(pool->Despawn(coin));
    // The count below then covers the three refused calls alone, one error for each.
    logs().Clear();

    EXPECT_FALSE(pool->Despawn(stranger));
    EXPECT_FALSE(pool->Despawn(coin)) << "already given back";
    EXPECT_FALSE(pool->Despawn(nullptr));
    EXPECT_EQ(logs().ErrorCount(), 3);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform()->parent(), nullptr);
    // Still 1: the second return of the same coin did not enter it twice, which would let two
    // later spawns share one object.
    EXPECT_EQ(pool->idleCount(), 1);
}

TEST_F(TemplatePools, AnIdleInstanceDestroyedBySomeoneElseIsNeverHandedOut) {
    TemplatePool* pool = pools().CreatePool(coinTemplate, 2);
    // Idle copies go out last first, so of the children 0 and 1 the pool would hand out 1. Destroy
    // leaves that object in place until the frame ends, so the pool has to notice the pending
    // destruction itself and pass on to child 0.
    GameObject* doomed = pool->transform()->GetChild(1)->gameObject();  // the next one out
    Object::Destroy(doomed);
    GameObject* coin = pool->Spawn();
    EXPECT_NE(coin, doomed) << "its destruction is only due at the end of the frame";
    EXPECT_NE(coin, nullptr);
    StepFrames(1);
    // One copy was spawned and the other destroyed, so nothing is idle and the next spawn has to
    // build.
    EXPECT_EQ(pool->idleCount(), 0);
    EXPECT_NE(pool->Spawn(), nullptr);
}

TEST_F(TemplatePools, AnInstanceGivenBackBeyondTheCapacityIsDestroyed) {
    // The capacity bounds idle copies, not those in use: with a limit of 1 both spawns succeed.
    // The first return fills the place and the second finds it taken.
    TemplatePool* pool = pools().CreatePool(coinTemplate, 0, 1);
    Ref<GameObject> first = pool->Spawn();
    Ref<GameObject> second = pool->Spawn();
    pool->Despawn(first.get());
    pool->Despawn(second.get());
    StepFrames(1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(pool->idleCount(), 1);
}

TEST_F(TemplatePools, PoolsAreListedFoundAndMadeOncePerTemplate) {
    GameObject* otherTemplate = MakeTemplate();
    TemplatePool* coins = pools().CreatePool(coinTemplate);
    TemplatePool* others = pools().CreatePool(otherTemplate);
    EXPECT_EQ(pools().Pools(), (std::vector<TemplatePool*>{coins, others}));
    EXPECT_EQ(pools().GetPool(otherTemplate), others);
    EXPECT_TRUE(pools().HasPool(coinTemplate));
    EXPECT_FALSE(pools().HasPool(GameObject::Create("Loose")));

    // A second request for the same template returns the existing pool with an error and ignores
    // the preload of 5, so the idle count stays 0.
    EXPECT_EQ(pools().CreatePool(coinTemplate, 5), coins);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "already has a pool"));
    EXPECT_EQ(coins->idleCount(), 0);
    EXPECT_EQ(pools().CreatePool(GameObject::Create("Hand made")), nullptr) << "no template to copy";
}

TEST_F(TemplatePools, DestroyPoolTakesItsInstancesAlong) {
    TemplatePool* pool = pools().CreatePool(coinTemplate, 2);
    GameObject* holder = GameObject::Create("Holder");
    // The spawned coin hangs under an object outside the pool's root, so it does not go down with
    // that root's children. The pool must destroy it as one of its own.
    Object::DontDestroyOnLoad(holder);
    Ref<GameObject> out = pool->Spawn(holder->transform());
    Ref<GameObject> idle = pool->transform()->GetChild(0)->gameObject();
    Ref<TemplatePool> handle = pool;

    pools().DestroyPool(pool);
    // The lookup forgets the pool before the frame ends, while its objects go at the end of the
    // frame.
    EXPECT_FALSE(pools().HasPool(coinTemplate)) << "forgotten at once";
    EXPECT_TRUE(pools().Pools().empty());
    StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(idle);
    EXPECT_FALSE(out);
    EXPECT_TRUE(coinTemplate->GetComponent<Coin>()) << "the template stays";
    EXPECT_NE(pools().CreatePool(coinTemplate), nullptr);
}

TEST_F(TemplatePools, APoolEndsWithItsSceneUnlessItsTemplateIsPersistent) {
    world().scenes().Register("Level", [](engine::Scene&) {});
    world().scenes().Register("Menu", [](engine::Scene&) {});
    ASSERT_TRUE(LoadScene("Level"));
    GameObject* kept = MakeTemplate();
    // Persistence is set on the template before its pool is made. The pool follows it, so
    // `keptPool` outlives the scene change while `scenePool` goes with "Level".
    Object::DontDestroyOnLoad(kept);
    Ref<TemplatePool> scenePool = pools().CreatePool(MakeTemplate(), 1);
    Ref<TemplatePool> keptPool = pools().CreatePool(kept, 1);
    Ref<GameObject> out = keptPool->Spawn();
    EXPECT_EQ(scenePool->gameObject()->scene().name(), "Level");

    ASSERT_TRUE(LoadScene("Menu"));
    EXPECT_FALSE(scenePool);
    ASSERT_TRUE(keptPool);
    EXPECT_EQ(pools().Pools(), (std::vector<TemplatePool*>{keptPool.get()}));
    EXPECT_TRUE(out) << "spawned without a parent: a root of the pool's scene";
}

}  // namespace
}  // namespace pooltest
