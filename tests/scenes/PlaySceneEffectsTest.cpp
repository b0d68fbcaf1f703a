#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BubbleAnchor.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GridSpaceContainer.h"
#include "core/CachedComponent.h"
#include "core/PoolExtensions.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "presentation/AlphaPlane.h"
#include "presentation/AwardEffectEntity.h"
#include "presentation/BubbleFountain.h"
#include "presentation/BubbleVisualEffect.h"
#include "presentation/CatCharacter.h"
#include "presentation/DartEntity.h"
#include "presentation/LavaEffectEntity.h"
#include "presentation/ParticleEntity.h"
#include "presentation/PointForceEntity.h"
#include "presentation/TailParticle.h"
#include "rules/shooter/BaseAmmoSlot.h"
#include "scenes/PlayTurnFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace KelvoGame::Bubble {
namespace {

// The play scene's effects, through the real frame loop and physics on the turret of level 1 or a
// small board.
class PlaySceneEffects : public PlayTurnFixture {
protected:
    static Play::BubbleShooterManager* Shooter() { return GamePlayScene::Instance()->bubbleShooter(); }
    static std::string CatPlays() {
        const auto* cat = engine::Object::FindObjectOfType<Play::CatCharacter>();
        const engine::TrackEntry* entry = cat ? cat->m_animation->state().GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : std::string();
    }
    // How many pooled effect pieces are out of their pools now.
    static int EffectsOut() {
        using engine::Object;
        return static_cast<int>(Object::FindObjectsOfType<Play::ParticleEntity>().size() +
                                Object::FindObjectsOfType<Play::BubbleVisualEffect>().size() +
                                Object::FindObjectsOfType<Play::DartEntity>().size() +
                                Object::FindObjectsOfType<Play::PointForceEntity>().size() +
                                Object::FindObjectsOfType<Play::AlphaPlane>().size() +
                                Object::FindObjectsOfType<Play::AwardEffectEntity>().size() +
                                Object::FindObjectsOfType<Play::LavaEffectEntity>().size() +
                                Object::FindObjectsOfType<Play::TailParticle>().size());
    }
    static std::vector<std::string> OutNames() {
        std::vector<std::string> names;
        for (const Play::ParticleEntity* out : engine::Object::FindObjectsOfType<Play::ParticleEntity>())
            names.push_back(out->gameObject()->name());
        return names;
    }
    // Lone reds a few cells apart, so that a shot sticks to one without a match.
    static std::shared_ptr<LevelItemFullDefinition> LoneReds() {
        return Board(TargetType::Collection, {{0, kRoofRow}, {3, kRoofRow}, {6, kRoofRow}, {9, kRoofRow}});
    }
};

// The bubbles round a landing shot swing away from it along its flight for a moment and spring back to
// their cells; only those ahead of the shot within reach move.
TEST_F(PlaySceneEffects, ALandingShotPushesItsNeighboursAheadAndTheySpringBack) {
    ASSERT_TRUE(OpenLevel(LoneReds()));
    const std::vector<AutoPlay::AimChooser::Candidate> fan = Fan();
    // The aim that lands right under the red at column 3.
    const engine::Vector3 red = Level()->CubicToWorldPosition(CellAt(3, kRoofRow));
    const auto aim = std::ranges::min_element(fan, {}, [red](const AutoPlay::AimChooser::Candidate& c) {
        const engine::Vector3 at = Level()->CubicToWorldPosition(c.cell);
        return std::abs(at.x - red.x) + (at.y < red.y - 1.0f ? 10.0f : 0.0f);
    });
    ASSERT_NE(aim, fan.end());
    BubbleEntity* neighbour = At(CellAt(3, kRoofRow));
    ASSERT_NE(neighbour, nullptr);
    GridSpaceContainer* cell = neighbour->m_gridSpaceUI();
    const auto offset = [cell] {
        const engine::Vector3 local = cell->transform()->localPosition();
        return (engine::Vector2{local.x, local.y} - cell->m_visualPosition()).magnitude();
    };
    std::vector<BubbleEntity*> far{At(CellAt(9, kRoofRow)), At(CellAt(0, kRoofRow))};
    ASSERT_TRUE(Shoot(aim->dir));
    float farthest = 0.0f;
    bool awayFromTheShot = true;
    const engine::Vector3 landing = Level()->CubicToWorldPosition(aim->cell);
    const engine::Vector2 away = engine::Vector2{red.x - landing.x, red.y - landing.y};
    for (int frame = 0; frame < 20; ++frame) {
        const float now = offset();
        if (now > farthest) {
            farthest = now;
            const engine::Vector3 local = cell->transform()->localPosition();
            awayFromTheShot = engine::Vector2::Dot(
                                  engine::Vector2{local.x, local.y} - cell->m_visualPosition(), away) > 0.0f;
        }
        StepFrames(1);
    }
    EXPECT_TRUE(awayFromTheShot);
    EXPECT_GT(farthest, 0.005f) << "the neighbour ahead was pushed";
    for (const BubbleEntity* bubble : far) {
        const engine::Vector3 local = bubble->m_gridSpaceUI()->transform()->localPosition();
        EXPECT_LT(
            (engine::Vector2{local.x, local.y} - bubble->m_gridSpaceUI()->m_visualPosition()).magnitude(),
            1e-4f)
            << "out of reach";
    }
    StepFrames(90);
    EXPECT_LT(offset(), 0.005f) << "back in its cell";
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Play::PointForceEntity>().empty()) << "the push is over";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The cat starts its throw at the release; the bubble leaves its hand a tenth of a second later, once,
// and the cat idles again when the throw is over.
TEST_F(PlaySceneEffects, TheCatThrowsEachShotAndLetsItGoATenthOfASecondAfterTheRelease) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    EXPECT_EQ(CatPlays(), "idle");
    AutoPlay::TurretHand hand;
    ASSERT_TRUE(hand.Begin(Fan().front().dir));
    int frame = 0;
    int released = -1;
    int flying = -1;
    int launches = 0;
    bool wasFlying = false;
    while (frame < 120 && (released < 0 || flying < 0 || frame < flying + 30)) {
        if (hand.m_isBusy()) hand.Step(world().GetSystem<engine::InputSystem>()->events());
        StepFrames(1);
        ++frame;
        if (released < 0 && Shooter()->m_isThrowPending()) {
            released = frame;
            EXPECT_EQ(CatPlays(), "shoot");
        }
        const bool isFlying = !Level()->m_gameContext().m_shootingBubbleList.empty();
        if (isFlying && !wasFlying) {
            ++launches;
            if (flying < 0) flying = frame;
        }
        wasFlying = isFlying;
    }
    ASSERT_GE(released, 0);
    EXPECT_EQ(flying - released, 6);
    EXPECT_EQ(launches, 1);
    ASSERT_TRUE(TurnEnds());
    EXPECT_EQ(CatPlays(), "idle");
}

// A whole level played to a win: the shots left rise as a fountain, at most six at a time, none is
// left; then nothing of the effects is still out of its pool.
TEST_F(PlaySceneEffects, AWinFiresTheShotsLeftAsAFountainAndLeavesNoEffectOut) {
    engine::Random::InitState(7);
    ASSERT_TRUE(OpenLevel(Definition(1)));
    ASSERT_EQ(PlayToTheEnd(), GameResultType::Win);
    const Play::BubbleFountain* fountain = engine::Object::FindObjectOfType<Play::BubbleFountain>();
    ASSERT_NE(fountain, nullptr);
    const int left = Shooter()->GetBubbleQueueCount();
    ASSERT_GT(left, 6) << "level 1 is won with shots to spare";
    bool ran = false;
    int mostAtOnce = 0;
    int before = GamePlayScene::m_gameEnv()->m_hangRootTr()->childCount();
    ASSERT_TRUE(StepUntil(
        [&] {
            ran = ran || fountain->IsRunning();
            const int falling = GamePlayScene::m_gameEnv()->m_hangRootTr()->childCount();
            mostAtOnce = std::max(mostAtOnce, falling - before);
            before = falling;
            // The win popup comes once everything has fallen.
            const UI::UIPopup* win = UI::UIManager::Instance()->GetPopupByName(UI::UIPopupNameType::Win);
            return win && win->gameObject()->activeSelf();
        },
        1200));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(fountain->IsRunning());
    EXPECT_EQ(Shooter()->GetBubbleQueueCount(), 0);
    EXPECT_LE(mostAtOnce, Play::BubbleFountain::kBatchSize);
    EXPECT_EQ(CatPlays(), "win");
    EXPECT_EQ(EffectsOut(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The fountain takes ammo while the turret counts any; a bubble still dropping from one slot into the
// other counts but cannot be taken, and the fountain ends all the same.
TEST_F(PlaySceneEffects, TheFountainEndsWhenTheCountHoldsABubbleStillOnItsWay) {
    ASSERT_TRUE(OpenLevel(LoneReds()));
    const Play::BaseAmmoSlot* second = Shooter()->GetBubbleAmmoSlot(Play::BubbleSlotName::Second);
    ASSERT_TRUE(StepUntil([second] { return second->m_bubble() != nullptr; }, 120));
    Shooter()->SetVirtualCount(0);
    AutoPlay::TurretHand hand;
    ASSERT_TRUE(hand.Begin(Fan().front().dir));
    for (int frame = 0; frame < 120 && !second->m_dropingBubble(); ++frame) {
        if (hand.m_isBusy()) hand.Step(world().GetSystem<engine::InputSystem>()->events());
        StepFrames(1);
    }
    ASSERT_NE(second->m_dropingBubble(), nullptr);
    ASSERT_GT(Shooter()->GetBubbleQueueCount(), 0) << "the bubble on its way counts";
    auto* fountain = engine::Object::FindObjectOfType<Play::BubbleFountain>();
    fountain->StartFountain();
    ASSERT_TRUE(StepUntil([fountain] { return !fountain->IsRunning(); }, 60));
    fountain->StartFountain();
    fountain->StartFountain();
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "StartFountain is running"));
}

// Every particle burst the board spawns ends by itself and goes back to its pool: nothing waits to give
// them back, so one that never ended would stay out for the rest of the level.
TEST_F(PlaySceneEffects, EveryBurstOfTheBoardGoesBackToItsPoolByItself) {
    ASSERT_TRUE(OpenLevel(LoneReds()));
    const GameFactory* factory = CachedComponent<GameFactory>::Instance();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(
        StepUntil([] { return engine::Object::FindObjectsOfType<Play::ParticleEntity>().empty(); }, 120));
    for (Play::ParticleEntity* burst :
         {factory->m_particleWoodBreakTemplate.get(), factory->m_particleWoodBrustTemplate.get(),
          factory->m_particleLighteningEnergyTemplate.get(),
          factory->m_particleLighteningExplodeTemplate.get(), factory->m_particleThunderTemplate.get(),
          factory->m_particleExplosionTemplate.get(), factory->m_particleTintTemplate.get(),
          factory->m_particleCloudOffTemplate.get()}) {
        ASSERT_NE(burst, nullptr);
        EXPECT_NE(PoolExtensions::SpawnEntity(burst), nullptr) << burst->gameObject()->name();
    }
    EXPECT_TRUE(
        StepUntil([] { return engine::Object::FindObjectsOfType<Play::ParticleEntity>().empty(); }, 120))
        << ::testing::PrintToString(OutNames());
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// Over the black hole the collector lies just under the turret and takes only what falls into it: the
// bubbles of a batch, fired from one point, must not knock each other down into it on their way up,
// or they roll out of the play area. Every one comes down and is drawn in.
TEST_F(PlaySceneEffects, AFountainOverTheBlackHoleRainsEveryBubbleIntoIt) {
    engine::Random::InitState(3);
    ASSERT_TRUE(OpenLevel(
        Board(TargetType::Collection,
              {{0, kRoofRow}, {3, kRoofRow}, {5, kRoofRow, BubbleType::BlackHoleBubble}, {9, kRoofRow}})));
    Shooter()->SetVirtualCount(60);
    auto* fountain = engine::Object::FindObjectOfType<Play::BubbleFountain>();
    ASSERT_NE(fountain, nullptr);
    fountain->StartFountain();
    ASSERT_TRUE(StepUntil(
        [fountain] {
            return !fountain->IsRunning() && GamePlayScene::m_gameEnv()->m_hangRootTr()->childCount() == 0;
        },
        1200));
    EXPECT_FALSE(logs().Contains(engine::LogLevel::Error, "CollectEscapeBubble"))
        << ::testing::PrintToString(logs().Lines());
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
