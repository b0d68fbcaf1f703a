/*
 * Plays real turns on one level in the full play scene and compares the outcome with what the
 * shooting code foresaw. A listener on the attach event records the cell where each shot sticks.
 * The tests take a direction from the fan of possible shots, fire it, and wait for the board to
 * come to rest before they read the bubbles, the queue and the score. Forecasts have to be taken
 * before the shot, since they read the board as it stands. One test drops a bubble by hand
 * instead, and the last one leaves the whole level to the autoplayer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleFinder.h"
#include "board/BubbleGraphic.h"
#include "board/EnvColliderManager.h"
#include "board/GameEnv.h"
#include "board/GamePlayScene.h"
#include "board/GameState.h"
#include "board/GridSpaceDef.h"
#include "board/PlaySceneSettings.h"
#include "core/GameEvent.h"
#include "engine/physics/BoxCollider2D.h"
#include "goals/BaseBubbleCollectorManager.h"
#include "goals/BubbleCollector.h"
#include "goals/BucketCollectorManager.h"
#include "goals/GadgetManager.h"
#include "goals/SimpleBubbleCollectorManager.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/BubbleScoreManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/shooter/BubbleTurret.h"
#include "scenes/PlayTurnFixture.h"
#include "scenes/autoplay/AimChooser.h"
#include "scenes/autoplay/AutoPlayer.h"
#include "scenes/autoplay/TurretHand.h"

namespace KelvoGame::Bubble {
namespace {

using AutoPlay::AimChooser;
using AutoPlay::TurretHand;

constexpr int kLevel = 1;  // a classic level of three colours and 20 shots

// Level 1, with the cells where the player's shots attach recorded.
class PlaySceneTurn : public PlayTurnFixture {
protected:
    void SetUp() override {
        PlayTurnFixture::SetUp();
        attachedHandler = engine::Event<BubbleEntity*>::Handler::FromCallable(
            [this](BubbleEntity* bubble) { attached.push_back(bubble->m_gridSpace->m_hexPoint()); });
        GameEvent::m_onPlayerBubbleAttachedEvent.Subscribe(attachedHandler);
    }
    void TearDown() override {
        // The event is static and outlives the test, while the handler captures this. Left
        // subscribed, it would write into a fixture that no longer exists.
        GameEvent::m_onPlayerBubbleAttachedEvent.Unsubscribe(attachedHandler);
        PlayTurnFixture::TearDown();
    }

    // Hides the base method of the same name, hence the qualified call; without it the call would
    // not find the version that takes a definition.
    bool OpenLevel() { return PlayTurnFixture::OpenLevel(Definition(kLevel)); }

    // In the order the shots attached. Tests clear it before a shot to count that shot alone.
    std::vector<HexPoint> attached;

private:
    engine::Event<BubbleEntity*>::Handler attachedHandler;
};

TEST_F(PlaySceneTurn, TheBoardLiesOnTheTurretBetweenTheWallsAndTheTurretUnlocks) {
    ASSERT_TRUE(OpenLevel());
    const engine::Rect& area = Level()->m_playArea();
    const engine::Rect& frame = GamePlayScene::m_guiManager()->m_gameFrame();
    const Play::BubbleShooterManager* shooter = GamePlayScene::Instance()->bubbleShooter();
    ASSERT_NE(shooter, nullptr);
    const auto* turret = dynamic_cast<const Play::BubbleTurret*>(shooter->m_bubbleTurret());
    ASSERT_NE(turret, nullptr);
    const engine::Bounds body = turret->GetWorldBounds();
    // The play area fills the space from the top of the turret to the top of the frame.
    EXPECT_NEAR(area.yMin(), body.max().y, 1e-4f);
    EXPECT_NEAR(area.yMax(), frame.yMax(), 1e-4f);
    EXPECT_GT(body.min().y, frame.yMin());  // the whole turret is in the frame
    EXPECT_NEAR(area.center().x, frame.center().x, 1e-4f);

    const EnvColliderManager* env = GamePlayScene::Instance()->envCollider();
    EXPECT_NEAR(env->leftWall->transform()->position().x, area.xMin(), 1e-3f);
    EXPECT_NEAR(env->rightWall->transform()->position().x, area.xMax(), 1e-3f);
    // The collector under the board is where the turret's layout stands the shooter: 0.625 of the
    // turret's height above the collector's top.
    const Play::BaseBubbleCollectorManager* collectors =
        CachedComponent<Play::BaseBubbleCollectorManager>::Instance();
    ASSERT_NE(collectors, nullptr);
    EXPECT_FALSE(collectors->IsUsePreLayout());
    EXPECT_NEAR(shooter->transform()->position().y,
                collectors->GetCachedBoundsInWorld().max().y + 0.625f * turret->GetLocalBounds().size().y,
                1e-3f);
    // The touch area covers the board and the strip under it down to the bottom of the view.
    const auto* touch = turret->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->OverlapPoint(area.center()));
    EXPECT_TRUE(touch->OverlapPoint({area.center().x, frame.yMin() + 0.1f}));

    const auto& definition = CachedComponent<PlaySceneSettings>::Instance()->levelDefinition;
    // Each bubble of the definition must be on the board, with none lost or added while it was
    // laid out.
    EXPECT_EQ(OnBoard(), static_cast<int>(definition->bubbleList.size()));
    EXPECT_NE(shooter->GetBubbleAmmoInSlot(Play::BubbleSlotName::First), nullptr);
    // The first slot is filled by the time the level is open, but the second may take longer, so
    // it is waited for.
    EXPECT_TRUE(
        StepUntil([shooter] { return shooter->GetBubbleAmmoInSlot(Play::BubbleSlotName::Second); }, 120));
    // Looked for at any log level, since a warning would not show up in the error count below.
    for (const char* missing : {"no turret to lay the play area on", "the walls are not set up",
                                "a template is not set", "no goal object"})
        EXPECT_FALSE(logs().Contains(missing)) << missing;
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The game mode, the shooter and the combo run hear each attached shot; a play scene that goes takes its
// listeners with it, so the next one's are the only ones (besides this test's own).
TEST_F(PlaySceneTurn, EachPlaySceneHasExactlyItsThreeAttachListeners) {
    const engine::Event<BubbleEntity*>& event = GameEvent::m_onPlayerBubbleAttachedEvent;
    ASSERT_TRUE(OpenLevel());
    // Three listeners of the play scene and the one of this fixture. If the first scene left its
    // own behind, the count after the second load would be 7.
    EXPECT_EQ(event.Count(), 4u);
    LoadLevel(Definition(kLevel));
    // Waits for the change to begin before waiting for it to end. Straight after the call the old
    // scene may still be ready to shoot, and the second wait would then pass at once.
    ASSERT_TRUE(StepUntil([] { return Shell()->IsInSceneTransition(); }));
    ASSERT_TRUE(StepUntil([] { return !Shell()->IsInSceneTransition() && TurretHand::CanShoot(); }, 900))
        << "a second play scene in place of the first";
    EXPECT_EQ(event.Count(), 4u);
    attached.clear();
    ASSERT_TRUE(Shoot(Fan().front().dir));
    EXPECT_EQ(attached.size(), 1u);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlaySceneTurn, AShotOnTheTurretSticksWhereTheShootingCodeForesawIt) {
    ASSERT_TRUE(OpenLevel());
    // Leaning left, straight up and leaning right, each foreseen on the board the shots before left.
    for (const float part : {0.1f, 0.5f, 0.9f}) {
        const std::vector<AimChooser::Candidate> fan = Fan();
        ASSERT_FALSE(fan.empty()) << part;
        const AimChooser::Candidate aim =
            fan[static_cast<std::size_t>(part * static_cast<float>(fan.size() - 1))];
        const int shotsLeft = GamePlayScene::Instance()->bubbleShooter()->GetBubbleQueueCount();
        attached.clear();
        ASSERT_TRUE(Shoot(aim.dir)) << part;
        ASSERT_EQ(attached.size(), 1u) << part;
        // The cell foreseen before the shot must be the very cell reported by the attach event,
        // not merely a near one.
        EXPECT_EQ(attached[0], aim.cell) << part;
        EXPECT_EQ(GamePlayScene::Instance()->bubbleShooter()->GetBubbleQueueCount(), shotsLeft - 1) << part;
        // The turn has to be over before the next fan is taken, or the forecast would read a board
        // that is still changing.
        ASSERT_TRUE(TurnEnds()) << part;
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlaySceneTurn, AShotThatCompletesAGroupPopsItScoresDropsWhatItHeldAndUnlocks) {
    ASSERT_TRUE(OpenLevel());
    AimChooser chooser(*GamePlayScene::Instance()->m_bubbleFinder(), *Level());
    const Play::BubbleScoreManager* score = GamePlayScene::Instance()->scoreManager();
    // Shots that pop nothing build until the front bubble can complete a group.
    for (int shot = 0; shot < 10; ++shot) {
        const BubbleEntity* front = TurretHand::FrontBubble();
        ASSERT_NE(front, nullptr);
        const std::vector<AimChooser::Candidate> fan = Fan();
        std::optional<AimChooser::Candidate> choice = chooser.Choose(*front, fan);
        ASSERT_TRUE(choice.has_value());
        std::vector<BubbleEntity*> group = chooser.GroupAt(*front, choice->cell);
        // The group holds the bubbles already on the board and not the shot, so two of them and
        // the shot make three. With fewer, the shot just sticks and the loop goes on to the next
        // one.
        if (group.size() < 2) {
            ASSERT_TRUE(Shoot(choice->dir));
            ASSERT_TRUE(TurnEnds());
            continue;
        }
        // The cells are copied before the shot, because the pointers in the group must not be used
        // once its bubbles have popped.
        std::vector<HexPoint> cells;
        for (const BubbleEntity* bubble : group)
            cells.push_back(bubble->m_gridSpace->m_hexPoint());
        // The drops, the bubble count and the score are all taken now, while the board is as it
        // was before the shot.
        const int drops = chooser.CountDrops(group);
        const int before = OnBoard();
        const int scoreBefore = score->m_score();

        ASSERT_TRUE(Shoot(choice->dir));
        ASSERT_TRUE(Settles());
        // What fell is caught under the board and leaves the scene.
        EXPECT_TRUE(
            StepUntil([] { return GamePlayScene::m_gameEnv()->m_hangRootTr()->childCount() == 0; }, 240));
        for (HexPoint cell : cells)
            EXPECT_FALSE(Occupied(cell)) << cell;
        EXPECT_FALSE(Occupied(choice->cell)) << "the shot pops with its group";
        // The shot is not part of the sum, as it both joins and leaves the board. With 30 bubbles,
        // a group of 2 and 3 drops, 25 remain.
        EXPECT_EQ(OnBoard(), before - static_cast<int>(group.size()) - drops);
        // The buckets' points differ; the outermost are worth the least.
        const Play::BucketCollectorManager* buckets =
            CachedComponent<Play::BucketCollectorManager>::Instance();
        ASSERT_NE(buckets, nullptr) << "a diamond level drops into the bucket row";
        // A lower bound, since a drop may land in a better bucket. For a group of 2 and 3 drops it
        // is three times the matched score plus three times the points of the first bucket.
        EXPECT_GE(score->m_score(),
                  scoreBefore +
                      Play::BubbleScoreManager::kMatchedBubbleScore * static_cast<int>(group.size() + 1) +
                      buckets->m_collectors().front()->m_baseScore() * drops);
        EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
        // One completed group is enough. Ten shots without one end in the failure below.
        return;
    }
    FAIL() << "no shot completed a group";
}

// The turret's touch area lies over the whole board and only takes presses: a bubble falling through
// it keeps its course to the collector under the board.
TEST_F(PlaySceneTurn, ABubbleFallsStraightThroughTheTouchAreaIntoTheCollector) {
    ASSERT_TRUE(OpenLevel());
    // The gadgets in the drop area would bounce it aside.
    Play::GadgetManager* gadgets = CachedComponent<Play::GadgetManager>::Instance();
    ASSERT_NE(gadgets, nullptr);
    // No frame is stepped here, so the loop relies on each call lowering the count before it
    // returns.
    while (gadgets->m_gadgetCount() > 0)
        gadgets->DespawnRandom(0.0f);
    BubbleEntity* bubble = Level()->m_bubbleLists().First()->Value();
    // The bubble is hung first and then placed, so the position and speed set below are the ones
    // it starts its fall with.
    BubbleEntityExtension::OnBubbleHang(*bubble);
    BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
    ASSERT_NE(graphic, nullptr);
    graphic->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    // Starts at x = 0 and heads straight down, so any push to the side shows as a distance from 0.
    graphic->m_rigidbody2D->SetVelocity({0.0f, -1.0f});
    const Play::BubbleScoreManager* score = GamePlayScene::Instance()->scoreManager();
    const int before = score->m_score();
    float widest = 0.0f;
    EXPECT_TRUE(StepUntil(
        [&] {
            engine::Transform* falling = GamePlayScene::m_gameEnv()->m_hangRootTr();
            // Takes the largest distance over all frames of the fall, so a bubble that is pushed
            // aside and drifts back is noticed too.
            for (int i = 0; i < falling->childCount(); ++i)
                widest = std::max(widest, std::abs(falling->GetChild(i)->position().x));
            return falling->childCount() == 0;
        },
        240));
    EXPECT_LT(widest, 0.01f);
    // It drops into the middle bucket.
    const Play::BucketCollectorManager* buckets = CachedComponent<Play::BucketCollectorManager>::Instance();
    ASSERT_NE(buckets, nullptr);
    const std::vector<engine::Ref<Play::BubbleCollector>>& zones = buckets->m_collectors();
    // The score must rise by exactly one award from the middle bucket: with five zones, 5 / 2
    // gives index 2.
    EXPECT_EQ(score->m_score(), before + zones[zones.size() / 2]->m_baseScore());
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlaySceneTurn, TheAutoplayerPlaysTheLevelToItsEnd) {
    // The range starts and ends at the same level, which is why a single result is expected.
    AutoPlay::AutoPlayer player({kLevel, kLevel});
    ASSERT_TRUE(StepUntil(
        [&] {
            // The player acts once per frame, before the check whether it is done; the frame limit
            // ends a game that never finishes.
            player.Frame(world());
            return player.m_isDone();
        },
        AutoPlay::AutoPlayer::kFrameLimit));
    ASSERT_EQ(player.m_results().size(), 1u);
    const AutoPlay::AutoPlayer::LevelResult& result = player.m_results()[0];
    // No particular outcome is asked for, just that the level is decided after at least one shot
    // and without errors.
    EXPECT_TRUE(result.IsDecided()) << AutoPlay::AutoPlayer::FormatLine(result);
    EXPECT_GT(result.shots, 0);
    EXPECT_EQ(result.errors, 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
