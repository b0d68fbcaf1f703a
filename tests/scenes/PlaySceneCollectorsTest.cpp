#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameEnv.h"
#include "board/GamePlayScene.h"
#include "board/GridSpaceVisibilityManager.h"
#include "core/GameEvent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "goals/BubbleCollector.h"
#include "goals/BucketCollectorManager.h"
#include "goals/BucketScoreEntity.h"
#include "goals/CollectionEntity.h"
#include "goals/CollectionGameTarget.h"
#include "goals/ObsortBubbleCollectorManager.h"
#include "goals/ObsortToBlackhold.h"
#include "goals/SimpleBubbleCollectorManager.h"
#include "presentation/AlphaPlane.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/BubbleScoreManager.h"
#include "rules/ComboTracker.h"
#include "rules/GameMode.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

using engine::Vector2;
using engine::Vector3;

// What flies under the root: not the intro's dim, which fades out there and then rests in its pool.
std::vector<const engine::Transform*> ActiveChildren(const engine::Transform& root) {
    std::vector<const engine::Transform*> shown;
    for (int i = 0; i < root.childCount(); ++i) {
        const engine::GameObject* child = root.GetChild(i)->gameObject();
        if (child->activeSelf() && !child->GetComponent<Play::AlphaPlane>())
            shown.push_back(root.GetChild(i));
    }
    return shown;
}

// A level in the play scene whose collectors catch what the test lets fall.
class PlaySceneCollectors : public PlayTurnFixture {
protected:
    static Play::BaseBubbleCollectorManager* Collector() {
        return CachedComponent<Play::BaseBubbleCollectorManager>::Instance();
    }
    static int Score() { return GamePlayScene::Instance()->scoreManager()->m_score(); }
    static int Falling() { return GamePlayScene::m_gameEnv()->m_hangRootTr()->childCount(); }

    // A board bubble let go, put at `at` and falling straight down.
    static BubbleEntity* Drop(BubbleEntity* bubble, Vector2 at) {
        BubbleEntityExtension::OnBubbleHang(*bubble);
        BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
        graphic->transform()->SetPosition({at.x, at.y, 0.0f});
        graphic->m_rigidbody2D->SetVelocity({0.0f, -1.0f});
        return bubble;
    }
    static std::vector<BubbleEntity*> BoardBubbles(int count) {
        std::vector<BubbleEntity*> bubbles;
        for (auto* node = Level()->m_bubbleLists().First(); node && count > 0; node = node->Next(), --count)
            bubbles.push_back(node->Value());
        return bubbles;
    }
    // Six red bubbles hanging from the roof, none of them on a roof cell the test looks at.
    static std::shared_ptr<LevelItemFullDefinition> SmallBoard(TargetType goal, bool blackHole = false) {
        auto definition = Board(goal, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}});
        if (blackHole)
            definition->bubbleList.push_back({BubbleColor::None, BubbleType::BlackHoleBubble, {}, {9, 4}});
        return definition;
    }
};

TEST_F(PlaySceneCollectors, EachLevelWakesTheCollectorItCallsForAndNoOther) {
    struct Case {
        const char* name;
        std::shared_ptr<LevelItemFullDefinition> level;
        const char* kind;
    };
    const Case cases[] = {
        {"a diamond level has the bucket row", SmallBoard(TargetType::Collection), "buckets"},
        {"a board with a black hole falls into one", SmallBoard(TargetType::Collection, true), "hole"},
        {"the wheel drops into the plain catcher", Definition(11), "plain"},
    };
    for (const Case& c : cases) {
        // Each opens a new play scene; the one before must be gone first.
        const GamePlayScene* before = GamePlayScene::Instance();
        LoadLevel(c.level);
        ASSERT_TRUE(StepUntil(
            [&] { return GamePlayScene::Instance() != before && AutoPlay::TurretHand::CanShoot(); }, 900))
            << c.name;
        const Play::BaseBubbleCollectorManager* collector = Collector();
        ASSERT_NE(collector, nullptr) << c.name;
        const std::string kind = dynamic_cast<const Play::BucketCollectorManager*>(collector) ? "buckets"
                                 : dynamic_cast<const Play::ObsortBubbleCollectorManager*>(collector) ? "hole"
                                 : dynamic_cast<const Play::SimpleBubbleCollectorManager*>(collector)
                                     ? "plain"
                                     : "?";
        EXPECT_EQ(kind, c.kind) << c.name;
        EXPECT_EQ(logs().ErrorCount(), 0) << c.name << ::testing::PrintToString(logs().Lines());
    }
}

// Three catches in one bucket add up on one label while the level's score grows at each; in super mode
// every bucket counts double, and the panel of values shows no longer than its maximum.
TEST_F(PlaySceneCollectors, ABucketAddsItsCatchesOnOneLabelAndDoublesThemInSuperMode) {
    ASSERT_TRUE(OpenLevel(SmallBoard(TargetType::Collection)));
    auto* buckets = dynamic_cast<Play::BucketCollectorManager*>(Collector());
    ASSERT_NE(buckets, nullptr);
    Play::BubbleCollector* middle = buckets->m_collectors()[2].get();
    const int points = middle->m_baseScore();
    const float x = middle->transform()->position().x;
    const int before = Score();

    const std::vector<BubbleEntity*> three = BoardBubbles(3);
    for (size_t i = 0; i < three.size(); ++i)
        Drop(three[i], {x, -3.5f + 0.9f * static_cast<float>(i)});
    ASSERT_TRUE(StepUntil([] { return Falling() == 0; }, 240));
    EXPECT_EQ(Score(), before + 3 * points);
    const Play::BucketScoreEntity* label = middle->m_scoreEntity.get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Score(), 3 * points) << "one label for the three catches";
    EXPECT_EQ(middle->m_scoreSpawnPoint()->transform()->childCount(), 1);

    // The label fades when its bucket has caught nothing for a while; the next catch starts another.
    ASSERT_TRUE(StepUntil([&] { return !middle->m_scoreEntity; }, 300));

    auto* combo = CachedComponent<Play::ComboTracker>::Instance();
    for (int i = 0; i < 3; ++i)
        combo->AddCombo();
    ASSERT_TRUE(combo->m_isSuperMode());
    EXPECT_EQ(buckets->GetCollectorScore(*middle), 2 * points);
    EXPECT_EQ(middle->IndicatorScore()->text, std::to_string(2 * points))
        << "the panel shows the doubled value";
    EXPECT_TRUE(buckets->m_scoreIndicatorGO->activeSelf());
    const int superBefore = Score();
    Drop(BoardBubbles(1).front(), {x, -3.5f});
    ASSERT_TRUE(StepUntil([] { return Falling() == 0; }, 240));
    EXPECT_EQ(Score(), superBefore + 2 * points);
    EXPECT_EQ(middle->m_scoreEntity->Score(), 2 * points);

    for (int i = 0; i < 5; ++i)
        buckets->ShowScoreIndicator(1.0f, true);
    EXPECT_FLOAT_EQ(buckets->m_delay(), static_cast<float>(buckets->m_scoreIndicatorMaxTimeout));
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The row slides down out of view and back; a call for where it already is, or is going, changes
// nothing.
TEST_F(PlaySceneCollectors, TheBucketRowSlidesOutOfViewAndBack) {
    ASSERT_TRUE(OpenLevel(SmallBoard(TargetType::Collection)));
    auto* buckets = dynamic_cast<Play::BucketCollectorManager*>(Collector());
    ASSERT_NE(buckets, nullptr);
    const engine::Transform* root = buckets->transform()->Find("Root");
    const float height = buckets->GetCachedBoundsInWorld().size().y;
    ASSERT_GT(height, 0.0f);
    buckets->Show(false);
    EXPECT_EQ(buckets->m_state(), PanelState::Openned) << "already up";
    buckets->Hide(true);
    EXPECT_EQ(buckets->m_state(), PanelState::Closed);
    EXPECT_NEAR(root->localPosition().y, -height, 1e-4f);
    buckets->Show(false);
    EXPECT_EQ(buckets->m_state(), PanelState::Openning);
    ASSERT_TRUE(StepUntil([&] { return buckets->m_state() == PanelState::Openned; }, 120));
    EXPECT_NEAR(root->localPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// What falls into the black hole is drawn along a curve into it and scored only when it gets there.
TEST_F(PlaySceneCollectors, TheBlackHoleDrawsWhatFallsAlongItsPathAndScoresItOnArrival) {
    ASSERT_TRUE(OpenLevel(SmallBoard(TargetType::Collection, true)));
    auto* hole = dynamic_cast<Play::ObsortBubbleCollectorManager*>(Collector());
    ASSERT_NE(hole, nullptr);
    const Play::ObsortToBlackhold* obsorter = hole->m_obsorter.get();
    const Vector3 centre = obsorter->transform()->position();
    const int before = Score();
    BubbleEntity* bubble = Drop(BoardBubbles(1).front(), {2.5f, -4.0f});
    const engine::Transform* graphic = bubble->m_bubbleGraphic->transform();

    ASSERT_TRUE(StepUntil([&] { return obsorter->ContextCount() == 1; }, 120));
    EXPECT_EQ(Score(), before) << "nothing is scored on the way";
    float lastDistance = Vector3::Distance(graphic->position(), centre);
    int closer = 0;
    int frames = 0;
    while (obsorter->ContextCount() > 0 && frames++ < 300) {
        StepFrames(1);
        if (obsorter->ContextCount() == 0) break;
        const float distance = Vector3::Distance(graphic->position(), centre);
        closer += distance < lastDistance ? 1 : 0;
        lastDistance = distance;
        EXPECT_EQ(Score(), before);
    }
    ASSERT_EQ(obsorter->ContextCount(), 0);
    EXPECT_GT(closer, frames / 2) << "it heads for the hole";
    EXPECT_LT(lastDistance, 0.3f);
    EXPECT_EQ(Score(), before + Play::SimpleBubbleCollectorManager::kCollectScore);
    EXPECT_EQ(hole->m_spawnScorePointCount(), 1);
    EXPECT_TRUE(StepUntil([] { return Falling() == 0; }, 120));
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// Thrown up from inside the hole's zone (as the won level's fountain throws the last shots up from the
// turret), a bubble that turns there never enters on its way down; it is drawn in as it leaves.
TEST_F(PlaySceneCollectors, ABubbleThatTurnsInsideTheBlackHolesZoneIsStillDrawnIn) {
    ASSERT_TRUE(OpenLevel(SmallBoard(TargetType::Collection, true)));
    auto* hole = dynamic_cast<Play::ObsortBubbleCollectorManager*>(Collector());
    ASSERT_NE(hole, nullptr);
    const Play::ObsortToBlackhold* obsorter = hole->m_obsorter.get();
    const float top = hole->transform()->position().y;
    const int before = Score();
    BubbleEntity* bubble = Drop(BoardBubbles(1).front(), {1.5f, top - 0.4f});
    bubble->m_bubbleGraphic->m_rigidbody2D->SetVelocity({0.0f, 1.5f});
    ASSERT_TRUE(StepUntil([&] { return obsorter->ContextCount() == 1 || Falling() == 0; }, 240));
    ASSERT_EQ(obsorter->ContextCount(), 1) << "taken on its way out of the zone";
    ASSERT_TRUE(StepUntil([&] { return obsorter->ContextCount() == 0; }, 300));
    EXPECT_EQ(Score(), before + Play::SimpleBubbleCollectorManager::kCollectScore) << "scored once";
    EXPECT_TRUE(StepUntil([] { return Falling() == 0; }, 120));
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// The roof diamonds show where no bubble covers the roof and hide while the roof row is out of view;
// an uncovered diamond flies to the goal icon.
TEST_F(PlaySceneCollectors, RoofDiamondsShowHideWithTheRoofRowAndFlyToTheGoalIcon) {
    ASSERT_TRUE(OpenLevel(SmallBoard(TargetType::Collection)));
    auto* goal = dynamic_cast<Play::CollectionGameTarget*>(GamePlayScene::m_gameMode()->m_gameTarget());
    ASSERT_NE(goal, nullptr);
    for (int column = 0; column < Play::CollectionGameTarget::kDiamondCount; ++column) {
        const Play::CollectionEntity* diamond = goal->RoofDiamond(column);
        ASSERT_NE(diamond, nullptr) << column;
        EXPECT_EQ(diamond->gameObject()->activeSelf(), column > 5) << "covered: " << column;
    }
    EXPECT_EQ(goal->m_curCollectionCount(), 5);
    EXPECT_TRUE(goal->IsVisible());
    EXPECT_TRUE(goal->m_animTween().IsPlaying());

    auto* visibility = CachedComponent<GridSpaceVisibilityManager>::Instance();
    visibility->m_onVisibleRangeChangedEvent.Raise(kRoofRow - 1, kRoofRow - 8);
    EXPECT_FALSE(goal->IsVisible());
    EXPECT_FALSE(goal->m_animTween().IsPlaying());
    visibility->m_onVisibleRangeChangedEvent.Raise(kRoofRow, kRoofRow - 8);
    EXPECT_TRUE(goal->IsVisible());
    EXPECT_TRUE(goal->m_animTween().IsPlaying());

    // Uncovering one roof cell shows its diamond at once and sends a copy to the goal icon.
    const Vector3 icon = CachedComponent<Play::GamePlayUIManager>::Instance()->m_targetPosition();
    BubbleEntityExtension::DestroyBubble(*At(CellAt(2, kRoofRow)));
    EXPECT_TRUE(goal->RoofDiamond(2)->gameObject()->activeSelf());
    EXPECT_EQ(goal->m_curCollectionCount(), 6);
    const engine::Transform* objects = GamePlayScene::m_gameEnv()->m_objectRootTr();
    ASSERT_EQ(ActiveChildren(*objects).size(), 1u) << "the flying copy";
    const engine::Transform* copy = ActiveChildren(*objects).front();
    StepFrames(45);
    const float halfway = Vector2::Distance({copy->position().x, copy->position().y}, {icon.x, icon.y});
    EXPECT_TRUE(StepUntil([&] { return ActiveChildren(*objects).empty(); }, 120)) << "it lands and goes";
    EXPECT_GT(halfway, 0.0f);
    EXPECT_EQ(goal->m_curCollectionCount(), 6) << "the flight counts nothing more";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// Only regular bubbles cover a diamond: one under another kind shows from the start and its bubble's
// going changes nothing. The last uncover completes the goal in the same step, and its diamond still
// flies.
TEST_F(PlaySceneCollectors, ADiamondUnderAnotherKindShowsAndTheLastUncoverCompletesWithItsFlight) {
    ASSERT_TRUE(OpenLevel(Board(TargetType::Collection, {{0, kRoofRow},
                                                         {1, kRoofRow},
                                                         {2, kRoofRow},
                                                         {3, kRoofRow},
                                                         {4, kRoofRow},
                                                         {5, kRoofRow},
                                                         {6, kRoofRow},
                                                         {7, kRoofRow},
                                                         {8, kRoofRow},
                                                         {9, kRoofRow},
                                                         {10, kRoofRow, BubbleType::WoodBubble}})));
    auto* goal = dynamic_cast<Play::CollectionGameTarget*>(GamePlayScene::m_gameMode()->m_gameTarget());
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->m_curCollectionCount(), 1);
    EXPECT_TRUE(goal->RoofDiamond(10)->gameObject()->activeSelf());
    const engine::Transform* objects = GamePlayScene::m_gameEnv()->m_objectRootTr();
    BubbleEntityExtension::DestroyBubble(*At(CellAt(10, kRoofRow)));
    EXPECT_EQ(goal->m_curCollectionCount(), 1) << "not a regular bubble";
    EXPECT_TRUE(ActiveChildren(*objects).empty()) << "no flight";

    for (int column = 0; column < 9; ++column)
        BubbleEntityExtension::DestroyBubble(*At(CellAt(column, kRoofRow)));
    EXPECT_EQ(goal->m_curCollectionCount(), 10);
    EXPECT_FALSE(goal->m_isTargetAcquired());
    BubbleEntityExtension::DestroyBubble(*At(CellAt(9, kRoofRow)));
    EXPECT_EQ(goal->m_curCollectionCount(), 11);
    EXPECT_TRUE(goal->m_isTargetAcquired());
    EXPECT_FALSE(goal->IsVisible()) << "the roof diamonds go with the completed goal";
    EXPECT_EQ(ActiveChildren(*objects).size(), 10u) << "one flight for each uncover, the last one too";
    EXPECT_TRUE(StepUntil([&] { return ActiveChildren(*objects).empty(); }, 240)) << "and all of them land";
    EXPECT_EQ(goal->m_curCollectionCount(), 11);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// A restart clears the board and loads it again; what the clearing removed reveals no diamond, and the
// level is not won by it.
TEST_F(PlaySceneCollectors, ARestartBeforeTheFirstShotCountsNothingTheClearingRemoved) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    auto* goal = GamePlayScene::m_gameMode()->m_gameTarget();
    const int covered = goal->m_maxCollectionCount() - goal->m_curCollectionCount();
    ASSERT_GT(covered, 0);
    int completions = 0;
    struct Counter {
        int* count;
        void OnComplete() { ++*count; }
    } counter{&completions};
    goal->m_onTargetCompleteEvent.Subscribe(&counter, &Counter::OnComplete);
    GamePlayScene::m_gameMode()->RestartGame();
    ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900));
    goal->m_onTargetCompleteEvent.Unsubscribe(&counter, &Counter::OnComplete);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(goal->m_maxCollectionCount() - goal->m_curCollectionCount(), covered);
    EXPECT_TRUE(ActiveChildren(*GamePlayScene::m_gameEnv()->m_objectRootTr()).empty()) << "no diamond flew";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
