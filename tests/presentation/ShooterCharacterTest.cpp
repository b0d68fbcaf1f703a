#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board/GameState.h"
#include "core/GameEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/testing/WorldTest.h"
#include "presentation/CatCharacter.h"
#include "presentation/FairyCharacter.h"
#include "presentation/FatherChritmasCharacter.h"
#include "presentation/WitchCharacter.h"

namespace KelvoGame::Bubble::Play {
namespace {

constexpr int kShootFrames = 24;  // the throw lasts 0.4 s

std::shared_ptr<const engine::SkeletonData> Figure() {
    auto data = std::make_shared<engine::SkeletonData>("Figure");
    for (const char* name : {"idle", "win", "lose", "lose2", "happy"})
        data->AddAnimation({name, 1.0f});
    data->AddAnimation({"shoot", kShootFrames / 60.0f});
    return data;
}

struct KindCase {
    const char* name;
    std::function<MainCharacter*(engine::GameObject&)> add;
    const char* atStart;      // track 0 once it has started; "" for nothing
    const char* afterThrow;   // track 0 once the throw has ended
    const char* afterLosing;  // track 0 long after the level was lost
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// A figure of each kind on a skeleton with every animation, in a play with its play state.
class ShooterKinds : public engine::testing::WorldTest, public ::testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override {
        state = engine::GameObject::Create("GameState")->AddComponent<GameState>();
        engine::GameObject* object = engine::GameObject::Create("Character");
        skeleton = object->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(Figure());
        character = GetParam().add(*object);
        character->m_animation = skeleton;
        StepFrames(1);
    }
    std::string Playing() const {
        const engine::TrackEntry* entry = skeleton->state().GetCurrent(0);
        return entry ? entry->animationName() : std::string();
    }
    bool Looping() const {
        const engine::TrackEntry* entry = skeleton->state().GetCurrent(0);
        return entry && entry->loop();
    }

    GameState* state = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    MainCharacter* character = nullptr;
};

// Every kind hands a shot over exactly once, a tenth of a second after the throw began.
TEST_P(ShooterKinds, HandsTheShotOverOnceATenthOfASecondAfterTheThrow) {
    EXPECT_EQ(Playing(), GetParam().atStart);
    int handedOver = 0;
    character->PlayShooterAnim(true, [&handedOver] { ++handedOver; });
    EXPECT_EQ(Playing(), "shoot");
    StepFrames(5);
    EXPECT_EQ(handedOver, 0);
    StepFrames(1);
    EXPECT_EQ(handedOver, 1);
    StepFrames(kShootFrames + 10);
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(Playing(), GetParam().afterThrow);
}

TEST_P(ShooterKinds, ALostLevelLeavesItInItsLosingPose) {
    state->ChangeResultType(GameResultType::Lost);
    character->PlayFailAnim();  // the lose sequence asks again
    StepFrames(150);
    EXPECT_EQ(Playing(), GetParam().afterLosing);
    if (*GetParam().afterLosing) {
        EXPECT_TRUE(Looping());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShooterKinds,
    ::testing::Values(
        KindCase{"cat", [](engine::GameObject& o) { return o.AddComponent<CatCharacter>(); }, "idle", "idle",
                 "lose"},
        KindCase{"witch", [](engine::GameObject& o) { return o.AddComponent<WitchCharacter>(); }, "", "idle",
                 "lose"},
        KindCase{"fairy: one sulk, then the second for good",
                 [](engine::GameObject& o) { return o.AddComponent<FairyCharacter>(); }, "idle", "idle",
                 "lose2"},
        KindCase{"father christmas keeps the throw's last pose",
                 [](engine::GameObject& o) { return o.AddComponent<FatherChritmasCharacter>(); }, "", "shoot",
                 ""}),
    [](const auto& param) { return std::to_string(param.index); });

class Fairy : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::GameObject::Create("GameState")->AddComponent<GameState>();
        engine::GameObject* object = engine::GameObject::Create("Fairy");
        skeleton = object->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(Figure());
        fairy = object->AddComponent<FairyCharacter>();
        fairy->m_animation = skeleton;
        StepFrames(1);
    }
    std::string Playing() const { return skeleton->state().GetCurrent(0)->animationName(); }

    engine::SkeletonAnimation* skeleton = nullptr;
    FairyCharacter* fairy = nullptr;
};

// The third step of a combo makes her happy once; the steps after it do not.
TEST_F(Fairy, CheersOnceWhenACombaReachesThree) {
    GameEvent::m_onComboChangedEvent.Raise(2, 3);
    EXPECT_EQ(Playing(), "happy");
    StepFrames(61);
    EXPECT_EQ(Playing(), "idle");
    GameEvent::m_onComboChangedEvent.Raise(3, 4);
    EXPECT_EQ(Playing(), "idle");
}

// She flutters already at the release, before the shot is handed over, and again at the hand-over.
TEST_F(Fairy, FluttersAtTheReleaseAndAgainAtTheHandOver) {
    fairy->PlayShooterAnim(false, nullptr);
    EXPECT_EQ(Playing(), "shoot");
    const engine::TrackEntry* release = skeleton->state().GetCurrent(0);
    StepFrames(3);
    int handedOver = 0;
    fairy->PlayShooterAnim(true, [&handedOver] { ++handedOver; });
    EXPECT_NE(skeleton->state().GetCurrent(0), release) << "the throw starts again";
    StepFrames(6);
    EXPECT_EQ(handedOver, 1);
}

}  // namespace
}  // namespace KelvoGame::Bubble::Play
