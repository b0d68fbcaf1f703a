/*
 * Plays levels with animals attached to bubbles and checks what a rescue does: which release style
 * the episode selects, how a kitten falls to a free point and sits, and how kittens move between
 * the pool and the scene. One case pops an animal with a real shot, while the crowded ones raise
 * the spawn event directly. The rescue manager holds the live kittens, the free points and the
 * pool, so the checks compare those three. A restart must bring the kittens back to the pool.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/GridSpaceContainer.h"
#include "core/CachedComponent.h"
#include "core/GameEvent.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider2D.h"
#include "goals/GadgetPool.h"
#include "goals/KittenFlyEntity.h"
#include "goals/RescueEntityManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/bubblectrl/BubbleCtrl_RescuedAttachedAnimal.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

using engine::Vector2;
using Play::KittenFlyEntity;
using Play::RescueEntityManager;

constexpr int kMeadow = 1;   // freed animals drop into the collector
constexpr int kOrchard = 2;  // they fly to the counter and send a kitten down

// Rescued kittens in the real play scene: a red animal bubble beside a red one under the roof, which a
// red shot into the cell below them pops, and a second animal far off, so that the level goes on.
class PlaySceneRescue : public PlayTurnFixture {
protected:
    // The cell of the first animal bubble in Level(); the two have to change together.
    const HexPoint kAnimal = CellAt(4, kRoofRow);

    // Hides the fixture's own Level(), which is why PopTheAnimal names PlayTurnFixture explicitly.
    // The episode number is the one thing that differs between the levels built here.
    static std::shared_ptr<LevelItemFullDefinition> Level(int episode) {
        std::shared_ptr<LevelItemFullDefinition> definition =
            Board(TargetType::SaveAnimal,
                  {{3, kRoofRow},
                   {4, kRoofRow, BubbleType::RandomBubble, BubbleAttrFlagType::AttachedAnimal},
                   {9, kRoofRow, BubbleType::RandomBubble, BubbleAttrFlagType::AttachedAnimal}});
        definition->m_episodeName = episode;
        return definition;
    }
    static RescueEntityManager* Rescue() { return CachedComponent<RescueEntityManager>::Instance(); }
    // A snapshot of raw pointers that stays usable as a list after the manager's own list is
    // emptied. The cast is unchecked and relies on the entities being kittens.
    static std::vector<KittenFlyEntity*> Kittens() {
        std::vector<KittenFlyEntity*> kittens;
        for (const auto& kitten : Rescue()->m_entityList())
            kittens.push_back(static_cast<KittenFlyEntity*>(kitten.get()));
        return kittens;
    }
    static engine::Bounds Area() {
        return CachedComponent<Play::BubbleShooterManager>::Instance()
            ->m_boundsDropAnimalCollider()
            ->bounds();
    }
    // Fires into a free cell touching the animal, which pops it with its neighbour.
    bool PopTheAnimal() {
        const BubbleEntity* front = AutoPlay::TurretHand::FrontBubble();
        if (!front) return false;
        AutoPlay::AimChooser chooser(*GamePlayScene::Instance()->m_bubbleFinder(), *PlayTurnFixture::Level());
        std::vector<AutoPlay::AimChooser::Candidate> fan = Fan();
        // Keeps only landing cells one step from the animal, so the shot touches it. If none
        // remain there is nothing to choose from, and the function returns false without shooting.
        std::erase_if(fan, [this](const AutoPlay::AimChooser::Candidate& c) {
            return c.cell.DistanceFrom(kAnimal) != 1;
        });
        const std::optional<AutoPlay::AimChooser::Candidate> choice = chooser.Choose(*front, fan);
        return choice && Shoot(choice->dir);
    }
    void ExpectNoErrors() { EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines()); }
};

class RescueByEpisode : public PlaySceneRescue, public testing::WithParamInterface<int> {};

// The two flags are opposites for these episodes: 1 sets only the drop flag, 2 only the fly flag.
// The check for carriers comes first, as the loop would pass without testing anything on an empty
// list.
TEST_P(RescueByEpisode, SaysWhetherFreedAnimalsDropOrFlyWithAKitten) {
    const int episode = GetParam();
    ASSERT_TRUE(OpenLevel(Level(episode)));
    const auto carriers =
        GamePlayScene::Instance()
            ->GetComponentsInChildren<Play::BubbleCtrl::BubbleCtrl_RescuedAttachedAnimal>(true);
    ASSERT_FALSE(carriers.empty());
    for (const auto* carrier : carriers) {
        EXPECT_EQ(carrier->m_dropAnimalOnRescured, episode == kMeadow);
        EXPECT_EQ(carrier->m_dropSpineAnimalRescured, episode == kOrchard);
    }
}

INSTANTIATE_TEST_SUITE_P(Episodes, RescueByEpisode, testing::Values(kMeadow, kOrchard));

TEST_F(PlaySceneRescue, ARescuedAnimalSendsAKittenDownToAFreePointWhereItLandsAndStays) {
    ASSERT_TRUE(OpenLevel(Level(kOrchard)));
    ASSERT_EQ(Rescue()->m_gadgetCount(), 0);
    // Taken before the shot, because the pop empties the cell and At(kAnimal) could no longer
    // supply the position.
    const Vector2 from = At(kAnimal)->m_gridSpaceUI()->transform()->position();
    ASSERT_TRUE(PopTheAnimal());
    ASSERT_TRUE(StepUntil([] { return Rescue()->m_gadgetCount() == 1; }, 120));
    KittenFlyEntity* kitten = Kittens().front();
    EXPECT_EQ(kitten->currentState(), KittenFlyEntity::State::Droping);
    // Allows a small distance since the kitten is first seen after a step, when it may already
    // have moved.
    EXPECT_LT(Vector2::Distance(kitten->transform()->position(), from), 0.2f)
        << "it starts at the freed bubble";

    ASSERT_TRUE(
        StepUntil([kitten] { return kitten->currentState() == KittenFlyEntity::State::SitdownIdle; }, 300));
    // The spawn point is stored relative to the rescue manager, so it is turned into a world
    // position before being compared with the collider's world bounds.
    const engine::Vector3 rest = Rescue()->transform()->TransformPoint(kitten->m_spawnLocalPosition);
    const engine::Bounds area = Area();
    EXPECT_TRUE(rest.x >= area.min().x - 1e-3f && rest.x <= area.max().x + 1e-3f &&
                rest.y >= area.min().y - 1e-3f && rest.y <= area.max().y + 1e-3f);
    // Depth follows height: a kitten 0.5 lower gets a z 0.5 smaller, which is what orders
    // overlapping kittens.
    EXPECT_FLOAT_EQ(kitten->m_spawnLocalPosition.z, kitten->m_spawnLocalPosition.y + Rescue()->baseZOrder);
    // Another five seconds, to show that sitting is a final state and not a pause before the
    // kitten leaves.
    StepFrames(300);
    EXPECT_EQ(kitten->currentState(), KittenFlyEntity::State::SitdownIdle)
        << "it sits for the rest of the level";
    EXPECT_LT(Vector2::Distance(kitten->transform()->position(), rest), 1e-3f);
    EXPECT_TRUE(kitten->gameObject()->activeInHierarchy());
    ExpectNoErrors();
}

TEST_F(PlaySceneRescue, TheLowerKittenIsDrawnInFrontAndARestartTakesEveryKittenBack) {
    ASSERT_TRUE(OpenLevel(Level(kOrchard)));
    for (int i = 0; i < 6; ++i)
        GameEvent::SpawnRescueEntity({0.0f, 2.0f, 0.0f}, false);
    ASSERT_EQ(Rescue()->m_gadgetCount(), 6);
    // Copied before the restart, which empties the manager's list; the same kittens are examined
    // afterwards in the pool.
    std::vector<KittenFlyEntity*> kittens = Kittens();
    ASSERT_TRUE(StepUntil(
        [&] {
            return std::ranges::all_of(kittens, [](KittenFlyEntity* k) {
                return k->currentState() == KittenFlyEntity::State::SitdownIdle;
            });
        },
        600));
    // Compares each ordered pair. The strict test skips a kitten paired with itself and pairs at
    // equal height, for which no order is required.
    for (KittenFlyEntity* a : kittens) {
        for (KittenFlyEntity* b : kittens) {
            if (a->transform()->position().y < b->transform()->position().y) {
                EXPECT_LT(a->transform()->position().z, b->transform()->position().z) << "lower is nearer";
            }
        }
    }

    GamePlayScene::m_gameMode()->RestartGame();
    ASSERT_TRUE(StepUntil([] { return Rescue()->m_gadgetCount() == 0; }, 300));
    for (KittenFlyEntity* kitten : kittens) {
        EXPECT_FALSE(kitten->gameObject()->activeSelf());
        // Returning means being switched off and moved under the pool's transform, not being
        // destroyed, so these pointers can still be read.
        EXPECT_EQ(kitten->transform()->parent(), Rescue()->m_pool->transform());
    }
    // Back at its full size, so the six were neither lost nor returned twice.
    EXPECT_EQ(Rescue()->m_pool->m_count(), RescueEntityManager::kMaxGadgetCount);
    ExpectNoErrors();
}

// More kittens than the pool holds make new ones, every one whole; once no point is free a rescue
// places none, takes nothing from the pool, and the level goes on.
TEST_F(PlaySceneRescue, KittensBeyondThePoolAreMadeNewAndBeyondTheFreePointsRefused) {
    ASSERT_TRUE(OpenLevel(Level(kOrchard)));
    RescueEntityManager* rescue = Rescue();
    rescue->outerSize = 0.1f;
    // The size takes effect on the free points when they are rebuilt, so this call has to follow
    // the assignment. The assertion below makes sure the new list has room for more kittens than
    // the pool can supply.
    rescue->CreateSpawnPoint();
    const int room = static_cast<int>(rescue->m_spawnPositionList().size());
    ASSERT_GT(room, RescueEntityManager::kMaxGadgetCount + 5) << "room for more than the pool";
    for (int i = 0; i < RescueEntityManager::kMaxGadgetCount + 5; ++i)
        GameEvent::SpawnRescueEntity({0.0f, 2.0f, 0.0f}, false);
    // The pool supplies kMaxGadgetCount kittens and ends empty, and the remaining five have to be
    // created.
    EXPECT_EQ(rescue->m_gadgetCount(), RescueEntityManager::kMaxGadgetCount + 5);
    EXPECT_EQ(rescue->m_pool->m_count(), 0);
    ExpectNoErrors();

    rescue->outerSize = 0.3f;
    rescue->CreateSpawnPoint();
    // Ends only because each spawn uses up a free point; a spawn that left the list unchanged
    // would loop for ever.
    while (!rescue->m_spawnPositionList().empty())
        GameEvent::SpawnRescueEntity({0.0f, 2.0f, 0.0f}, false);
    // Includes the kittens from the first round as well as those that just filled the rebuilt
    // points.
    const int placed = rescue->m_gadgetCount();
    GameEvent::SpawnRescueEntity({0.0f, 2.0f, 0.0f}, false);
    EXPECT_EQ(rescue->m_gadgetCount(), placed);
    EXPECT_EQ(rescue->m_pool->m_count(), 0) << "nothing taken for a kitten that has nowhere to go";
    // The refusal is expected to log an error. The log is then cleared so that the final check
    // sees only errors that come later.
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "no spawn point"));
    logs().Clear();

    std::vector<KittenFlyEntity*> kittens = Kittens();
    ASSERT_TRUE(StepUntil(
        [&] {
            return std::ranges::all_of(kittens, [](KittenFlyEntity* k) {
                return k->currentState() == KittenFlyEntity::State::SitdownIdle;
            });
        },
        900));
    // Kittens made beyond the pool must look like pooled ones: active and parented to the manager.
    for (KittenFlyEntity* kitten : kittens) {
        EXPECT_TRUE(kitten->gameObject()->activeSelf());
        EXPECT_EQ(kitten->transform()->parent(), rescue->transform());
    }
    GamePlayScene::m_gameMode()->RestartGame();
    ASSERT_TRUE(StepUntil([&] { return rescue->m_gadgetCount() == 0; }, 300));
    // The pool was empty, so its count now equals the number placed. It ends larger than
    // kMaxGadgetCount, because the extra kittens are kept rather than destroyed.
    EXPECT_EQ(rescue->m_pool->m_count(), placed) << "every kitten, the new ones too, back in the pool";
    ASSERT_TRUE(TurnEnds()) << "the level goes on";
    ExpectNoErrors();
}

}  // namespace
}  // namespace KelvoGame::Bubble
