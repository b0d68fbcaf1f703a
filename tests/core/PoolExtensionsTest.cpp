/*
 * Checks the pool calls of PoolExtensions against a live world, both for entities, whose template
 * remembers its own pool, and for plain objects, whose pool is looked up by template. Each test
 * begins with the fixture registering two builders, making one inactive template from each and
 * adding NormalPools to the scene. The tests then spawn, despawn and respawn, and read the result
 * from the object's parent, active flag, handle and pool, and from the log. Misuse is covered by a
 * table whose rows act on the fixture through function pointers and expect one log line each.
 */
#include <ostream>
#include <string>

#include "core/EntityBase.h"
#include "core/GameUtil.h"
#include "core/NormalPools.h"
#include "core/PoolExtensions.h"
#include "engine/pool/PoolSystem.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Object;
using engine::PoolSystem;
using engine::Ref;
using engine::TemplatePool;

// Counts its own spawns and despawns. The base runs first on spawn and last on despawn, so both
// counters change while the base's spawn state is in force.
class ScoreEntity : public EntityBase {
public:
    int spawns = 0;
    int despawns = 0;

    void OnSpawn() override {
        EntityBase::OnSpawn();
        ++spawns;
    }
    void OnDespawn() override {
        ++despawns;
        EntityBase::OnDespawn();
    }
};

class Spark : public engine::Behaviour {};

// The fields are public so that the case tables below can act on them.
class Pooling : public engine::testing::WorldTest {
public:
    // Both names have to be registered before MakeTemplate, which instantiates by name. The entity
    // template is kept as its component because the entity calls take that type, while the plain
    // one is kept as a GameObject.
    void SetUp() override {
        world().templates().Register("Score", [](GameObject& root) { root.AddComponent<ScoreEntity>(); });
        world().templates().Register("Spark", [](GameObject& root) { root.AddComponent<Spark>(); });
        score = MakeTemplate("Score")->GetComponent<ScoreEntity>();
        spark = MakeTemplate("Spark");
        GameObject::Create("Pools")->AddComponent<NormalPools>();
    }

    // The template is switched off so that it serves as a source and not as a live object. Spawned
    // copies must still come out active, which the first test checks.
    static GameObject* MakeTemplate(const char* name) {
        GameObject* made = Object::Instantiate(name);
        made->SetActive(false);
        return made;
    }
    // Matches the level and the whole text, so a line that merely contains the text does not
    // count.
    bool HasLine(LogLevel level, const std::string& text) {
        for (const auto& line : logs().lines())
            if (line.level == level && line.text == text) return true;
        return false;
    }

    ScoreEntity* score = nullptr;  // the entity template
    GameObject* spark = nullptr;   // a plain template
    // A Ref, not a raw pointer: some cases end with the object destroyed, and the test then asks
    // the Ref whether its object still exists.
    Ref<GameObject> subject;       // what a case below acts on
};

TEST_F(Pooling, SpawnEntityHandsOutASpawnedActiveRootAndDespawnPutsItBack) {
    TemplatePool* pool = PoolExtensions::CreatePool(score, 2, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(score->GetPool(), pool);
    // For an entity template a repeated call returns the pool stored on the template and logs
    // nothing, which the log count at the end of this test confirms. The GameObject overload, used
    // in the misuse table, logs an error for the same repetition.
    EXPECT_EQ(PoolExtensions::CreatePool(score, 2, 0), pool) << "the stored pool, silently";

    ScoreEntity* entity = PoolExtensions::SpawnEntity(score);
    ASSERT_NE(entity, nullptr);
    int raised = 0;
    // Subscribed after the spawn and before the despawn, so the count of 1 below belongs to this
    // one despawn.
    entity->m_onDespawnEvent.Subscribe(engine::Event<>::Handler::FromCallable([&raised] { ++raised; }));
    EXPECT_TRUE(entity->gameObject()->activeInHierarchy());
    EXPECT_EQ(entity->transform()->parent(), nullptr);
    EXPECT_TRUE(entity->IsSpawned());
    EXPECT_EQ(entity->GetPool(), pool);
    EXPECT_TRUE(entity->GetRef().IsValid());
    EXPECT_EQ(entity->GetRef().refObject(), entity);
    EXPECT_EQ(entity->spawns, 1);
    EXPECT_EQ(entity->m_templateName, Bubble::TemplateName::Invalid);
    EXPECT_EQ(entity->m_cachedTr(), entity->transform());

    // A despawn keeps the object alive, so the pointer can still be read below. What ends is the
    // spawn: the handle turns invalid, the entity forgets its pool, and the root goes inactive
    // under the pool's transform.
    PoolExtensions::Despawn(entity);
    EXPECT_FALSE(entity->IsSpawned());
    EXPECT_EQ(entity->GetPool(), nullptr);
    EXPECT_FALSE(entity->GetRef().IsValid());
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(entity->gameObject()->activeSelf());
    EXPECT_EQ(entity->transform()->parent(), pool->transform());
    EXPECT_EQ(logs().Count(LogLevel::Error) + logs().Count(LogLevel::Warning), 0);
}

// A handle kept by another object (a dart following its target) must not follow the object into its next
// spawn.
TEST_F(Pooling, AHandleEndsWithItsSpawn) {
    // The first pass looks at the handle straight after the despawn. The second looks after the
    // same object has been spawned again, when a check on the address or on the spawned flag alone
    // would wrongly accept the old handle.
    for (bool respawn : {false, true}) {
        PoolExtensions::CreatePool(score, 1, 0);
        ScoreEntity* entity = PoolExtensions::SpawnEntity(score);
        RecyclableObjectRef handle = entity->GetRef();
        PoolExtensions::Despawn(entity);
        if (respawn) {
            // The pool holds one object, so the spawn must return the same address. The comparison
            // of old and new handle below means nothing unless it does.
            ASSERT_EQ(PoolExtensions::SpawnEntity(score), entity) << "the same object again";
            EXPECT_TRUE(entity->GetRef().IsValid());
            EXPECT_FALSE(entity->GetRef() == handle);
        }
        EXPECT_FALSE(handle.IsValid()) << (respawn ? "after the next spawn" : "after the despawn");
        EXPECT_EQ(handle.refObject(), nullptr);
        PoolExtensions::Despawn(entity);
    }
    // Here the object is destroyed without a despawn, and the handle must notice that too. The
    // frame step gives the destruction time to take effect.
    RecyclableObjectRef destroyed = PoolExtensions::SpawnEntity(score)->GetRef();
    Object::Destroy(destroyed.refObject()->gameObject());
    StepFrames(1);
    EXPECT_FALSE(destroyed.IsValid());
}

// One wrong use and its expected outcome. The action is a plain function pointer, so its lambda
// captures nothing and reaches the test through the Pooling argument.
struct MisuseCase {
    const char* name;
    void (*act)(Pooling&);
    LogLevel level;
    std::string line;
    bool subjectAliveAfterAFrame;
};

// GoogleTest finds this function by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const MisuseCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolingMisuse : public Pooling, public testing::WithParamInterface<MisuseCase> {};

TEST_P(PoolingMisuse, LogsTheLineAndFallsBackSafely) {
    const MisuseCase& c = GetParam();
    c.act(*this);
    EXPECT_TRUE(HasLine(c.level, c.line)) << c.name;
    // Counts lines of all levels, so a fallback that logs a second message fails even when the
    // expected line is there.
    EXPECT_EQ(logs().lines().size(), 1u) << c.name;
    StepFrames(1);
    EXPECT_EQ(static_cast<bool>(subject), c.subjectAliveAfterAFrame) << c.name;
}

const MisuseCase kMisuseCases[] = {
    MisuseCase{"despawn of an entity no pool handed out",
               [](Pooling& t) {
                   // Instantiated directly, so the entity has no pool to return to. Despawn then
                   // logs the error and destroys it, which is why the row expects a dead subject
                   // after one frame.
                   t.subject = Object::Instantiate("Score");
                   PoolExtensions::Despawn(t.subject->GetComponent<ScoreEntity>());
               },
               LogLevel::Error, "despawn with no pool Score", false},
    MisuseCase{"NormalPools despawn of an object it did not hand out",
               [](Pooling& t) {
                   // In contrast to the entity case, an unknown plain object is left as it was:
                   // still active, still a root and still alive a frame later.
                   t.subject = Object::Instantiate("Spark");
                   PoolExtensions::Despawn(t.subject.get());
                   EXPECT_TRUE(t.subject->activeSelf());
                   EXPECT_EQ(t.subject->transform()->parent(), nullptr);
               },
               LogLevel::Error, "Cannot Despawn ins Spark", true},
    MisuseCase{"spawn from a template with no pool",
               [](Pooling& t) {
                   // The spawn still succeeds. It warns and makes the missing pool, which must
                   // then be known both to PoolSystem and to the template.
                   t.subject = PoolExtensions::SpawnEntity(t.score)->gameObject();
                   EXPECT_TRUE(PoolSystem::Current().HasPool(t.score->gameObject()));
                   EXPECT_NE(t.score->GetPool(), nullptr);
               },
               LogLevel::Warning, "spawn with no pool created Score", true},
    MisuseCase{"a second pool for the same object",
               [](Pooling& t) {
                   t.subject = t.score->gameObject();
                   TemplatePool* first = PoolExtensions::CreatePool(t.subject.get(), 0, 0);
                   // The second request is refused with an error and gets the first pool back. Its
                   // size of 3 is not applied either: the idle count stays at the 0 of the first
                   // call.
                   EXPECT_EQ(PoolExtensions::CreatePool(t.subject.get(), 3, 0), first);
                   EXPECT_EQ(first->idleCount(), 0);
               },
               LogLevel::Error, "CreatePool fail, pool is exit for Score", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, PoolingMisuse, testing::ValuesIn(kMisuseCases));

TEST_F(Pooling, NormalPoolsHandsOutPlainInstancesAndTakesThemBack) {
    GameObject* effects = GameObject::Create("Effects");
    // No pool was created for this template beforehand, so the one found below was made by this
    // spawn. The last argument decides whether the instance comes out active.
    GameObject* instance = PoolExtensions::SpawnFromPool(spark, effects->transform(), false);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform()->parent(), effects->transform());
    EXPECT_FALSE(instance->activeSelf());
    TemplatePool* pool = PoolSystem::Current().GetPool(spark);
    ASSERT_NE(pool, nullptr);

    PoolExtensions::Despawn(instance);
    EXPECT_EQ(instance->transform()->parent(), pool->transform());
    // The typed overload returns the component of the spawned object. Getting the component of the
    // earlier instance proves that the despawned object was reused and not a new one made.
    EXPECT_EQ(PoolExtensions::SpawnFromPool<Spark>(spark, effects->transform(), true),
              instance->GetComponent<Spark>());
    EXPECT_TRUE(instance->activeSelf());
    EXPECT_EQ(logs().ErrorCount(), 0);
}

TEST_F(Pooling, AfterDestroyAllRecycleObjectPoolAnEntitySpawnMakesANewPool) {
    // Held as Refs because the pool and its entity are destroyed during the test and are asked
    // about afterwards.
    Ref<TemplatePool> old = PoolExtensions::CreatePool(score, 1, 0);
    Ref<ScoreEntity> out = PoolExtensions::SpawnEntity(score);
    GameObject* plain = PoolExtensions::SpawnFromPool(spark, nullptr, true);
    TemplatePool* plainPool = PoolSystem::Current().GetPool(spark);

    GameUtil::DestroyAllRecycleObjectPool();
    // The template and PoolSystem forget the pool at once, before any frame has passed. The
    // objects themselves are checked after the frame step further down.
    EXPECT_EQ(score->GetPool(), nullptr);
    EXPECT_FALSE(PoolSystem::Current().HasPool(score->gameObject()));
    EXPECT_EQ(PoolSystem::Current().GetPool(spark), plainPool) << "plain pools stay";

    ScoreEntity* fresh = PoolExtensions::SpawnEntity(score);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(HasLine(LogLevel::Warning, "spawn with no pool created Score"));
    EXPECT_NE(score->GetPool(), old.get());
    // The new entity was spawned before this frame, in which the old pool and its entity go away.
    // It must come through that, as must the plain instance.
    StepFrames(1);
    EXPECT_FALSE(old);
    EXPECT_FALSE(out) << "what the old pool handed out went with it";
    EXPECT_TRUE(fresh->IsSpawned());
    EXPECT_TRUE(plain->activeSelf());
}

TEST_F(Pooling, DespawnWithDelayGivesTheEntityBackAfterTheDelayOnly) {
    // The test world runs 60 frames a second, so 0.1 s is 6 frames and 0.5 s is 30. Each case is
    // checked one frame early, after 5 or 29 frames, and again on the exact frame.
    struct Case {
        float seconds;
        int frames;
    };
    for (Case c : {Case{0.1f, 6}, Case{0.5f, 30}}) {
        ScoreEntity* entity = PoolExtensions::SpawnEntity(score);
        entity->DespawnWithDelay(c.seconds);
        StepFrames(c.frames - 1);
        EXPECT_TRUE(entity->IsSpawned()) << c.seconds << " s, one frame early";
        StepFrames(1);
        EXPECT_FALSE(entity->IsSpawned()) << c.seconds << " s";
        EXPECT_EQ(entity->transform()->parent(), score->GetPool()->transform());
    }

    // The delay is requested in one spawn, which is ended by hand, and the same object is then
    // spawned again. Ten frames is more than the 6 that the delay takes, so a delay that outlived
    // its spawn would have despawned the entity by now.
    ScoreEntity* entity = PoolExtensions::SpawnEntity(score);
    entity->DespawnWithDelay(0.1f);
    PoolExtensions::Despawn(entity);
    ASSERT_EQ(PoolExtensions::SpawnEntity(score), entity);
    StepFrames(10);
    EXPECT_TRUE(entity->IsSpawned()) << "the delay ended with the spawn it was asked in";
}

}  // namespace
}  // namespace KelvoGame
