/*
 * Covers what the player adds to or sees of a shot before it leaves the turret: boosters from the
 * bar, the shield, the aim line and its moving dots. The booster tests fill the inventory before
 * the level opens, load the front slot by a tap and follow the item count through loading,
 * shooting and landing. An item is used up by its shot and not by being loaded, so it can be taken
 * back out for free. The aim line tests either ask the line for its points directly or hold a drag
 * with a hand on the turret. The last test needs no level and runs the dot drawer alone in a
 * headless world.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/Player.h"
#include "board/BubbleEntity.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GamePlayScene.h"
#include "core/GameEvent.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/PanelState.h"
#include "presentation/BoosterBarManager.h"
#include "presentation/UIBooster3.h"
#include "presentation/UIBoosterBar3.h"
#include "rules/BubbleShooterManager.h"
#include "rules/shooter/DottedShooterIndicatorDrawer.h"
#include "rules/shooter/ShooterIndicator.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

using engine::Vector2;

// A level with the player's boosters on its bar, played with taps on the bar and shots from the turret.
class PlaySceneBoosters : public PlayTurnFixture {
protected:
    static Inventory& Items() { return Player::Instance()->m_inventory; }
    static Play::BubbleShooterManager* Shooter() { return GamePlayScene::Instance()->bubbleShooter(); }
    static Play::UIBoosterBar3* Bar() { return engine::Object::FindObjectOfType<Play::UIBoosterBar3>(); }
    static Play::BoosterBarManager* BarOwner() {
        return engine::Object::FindObjectOfType<Play::BoosterBarManager>();
    }
    // Gives null when no booster on the bar stands for the item.
    static Play::UIBooster3* BoosterOf(GameItem::Type item) {
        for (auto* booster : engine::Object::FindObjectsOfType<Play::UIBooster3>(true))
            if (booster->GetGameItemType() == item) return booster;
        return nullptr;
    }
    // May be null while the turret reloads. OpenRows waits for both slots, so the tests can read
    // them right after it.
    static BubbleEntity* Front() { return Shooter()->GetBubbleAmmoInSlot(Play::BubbleSlotName::First); }
    static BubbleEntity* Second() { return Shooter()->GetBubbleAmmoInSlot(Play::BubbleSlotName::Second); }
    static bool SlotShown(const Play::UIBooster3& booster) {
        return booster.m_slotTransform()->gameObject()->activeSelf();
    }
    // A row of bricks under the roof and a row of the shots' colour under it: a shot pops colour,
    // never the whole board.
    bool OpenRows() {
        // Starts from an empty board and lays 20 bubbles: 10 bricks without a colour in the roof
        // row, and 10 red ones of the random type in the row below.
        std::shared_ptr<LevelItemFullDefinition> definition = Board(TargetType::Collection, {});
        for (int row = kRoofRow; row > kRoofRow - 2; --row)
            for (int column = 0; column < 10; ++column)
                definition->bubbleList.push_back(
                    {row == kRoofRow ? BubbleColor::None : BubbleColor::Red,
                     row == kRoofRow ? BubbleType::BrickBubble : BubbleType::RandomBubble,
                     BubbleAttrFlagType::None,
                     {column, row}});
        // The slots are asked for only if the level opened. They fill some frames later, for which
        // up to 120 are allowed.
        return OpenLevel(definition) && StepUntil([] { return Front() && Second(); }, 120);
    }
    // A tap on the booster's button, through the pointer and the event system, once the bar is out.
    bool TapBooster(GameItem::Type item) {
        // The button travels with the bar, so its place is worth reading only when the bar has
        // come to rest. A bar that stays in makes this return false after 240 frames.
        if (!StepUntil([] { return Bar()->m_state() == PanelState::Openned; }, 240)) return false;
        Play::UIBooster3* booster = BoosterOf(item);
        if (!booster) return false;
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform*>(booster->transform())->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their mean is the middle: (100, 40) and
        // (180, 120) give (140, 80).
        input().Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
        // With these two frames the tap has been handled on return, and callers check its effect
        // at once. True says only that the tap was sent, not that a booster was loaded.
        StepFrames(2);
        return true;
    }
};

// Pairs an inventory item with the kind of bubble that its tap must put into the front slot.
struct BoosterCase {
    GameItem::Type item;
    BubbleType::Type bubble;
};

class EachBooster : public PlaySceneBoosters, public testing::WithParamInterface<BoosterCase> {};

TEST_P(EachBooster, GoesFromTheBarIntoTheTurretAndIsUsedUpWhenItsShotClearsBubbles) {
    const BoosterCase c = GetParam();
    // Two are owned so that one is left after the shot: the count can then be seen to drop by
    // exactly one while the booster stays usable.
    Items().SetItem(c.item, 2);
    ASSERT_TRUE(OpenRows());
    Play::UIBooster3* booster = BoosterOf(c.item);
    ASSERT_NE(booster, nullptr);
    EXPECT_TRUE(SlotShown(*booster));
    EXPECT_EQ(booster->m_count->text(), "2");
    // Remembered before the tap, because loading moves this bubble to the second slot, where it is
    // looked for next.
    const BubbleTypeColor regular = Front()->m_typeColor();
    const int shotsLeft = Shooter()->GetBubbleQueueCount();
    ASSERT_TRUE(TapBooster(c.item));
    ASSERT_EQ(Front()->m_bubbleType(), c.bubble);
    EXPECT_EQ(Front()->m_spawnSource, BubbleSpawnSourceType::Inventory);
    EXPECT_EQ(Second()->m_typeColor(), regular) << "the front bubble waits behind the booster";
    // With 20 shots left, loading makes it 21. The bubble pushed out of the second slot goes back
    // to the queue and isn't lost.
    EXPECT_EQ(Shooter()->GetBubbleQueueCount(), shotsLeft + 1) << "the booster is a shot more; none is lost";
    EXPECT_EQ(Items().GetItemCount(c.item), 2) << "loaded, not yet used";

    // Counted after loading and before the shot. An ordinary shot that pops nothing would raise
    // this number, so a lower one means that bubbles were cleared.
    const int before = OnBoard();
    ASSERT_TRUE(Shoot(Vector2::up()));
    ASSERT_TRUE(Settles());
    EXPECT_LT(OnBoard(), before) << "the booster cleared bubbles where it landed";
    EXPECT_EQ(Items().GetItemCount(c.item), 1);
    EXPECT_EQ(booster->m_count->text(), "1");
    EXPECT_EQ(BarOwner()->m_usedCount(), 1);
    EXPECT_EQ(Front()->m_typeColor().type, BubbleType::RegularBubble) << "back to the regular shots";
}

// The last argument names each case after its item, so a failure shows the booster and not an
// index. GoogleTest takes only letters, digits and underscores there, and each name just once.
INSTANTIATE_TEST_SUITE_P(Bar, EachBooster,
                         testing::Values(BoosterCase{GameItem::BombBubble, BubbleType::BombBubble},
                                         BoosterCase{GameItem::LavaBubble, BubbleType::LavaBubble},
                                         BoosterCase{GameItem::FireBubble, BubbleType::FireBubble},
                                         BoosterCase{GameItem::RainbowBuble, BubbleType::RainbowBubble}),
                         [](const auto& param) { return GameItem::ToName(param.param.item); });

TEST_F(PlaySceneBoosters, TheSameBoosterAgainUnloadsItAndAnotherReplacesIt) {
    Items().SetItem(GameItem::BombBubble, 1);
    Items().SetItem(GameItem::FireBubble, 1);
    ASSERT_TRUE(OpenRows());
    // Both slots and the queue count are kept, since unloading has to restore all three, not just
    // the front bubble.
    const BubbleTypeColor front = Front()->m_typeColor();
    const BubbleTypeColor second = Second()->m_typeColor();
    const int shots = Shooter()->GetBubbleQueueCount();
    ASSERT_TRUE(TapBooster(GameItem::BombBubble));
    ASSERT_TRUE(TapBooster(GameItem::FireBubble));
    EXPECT_EQ(Front()->m_bubbleType(), BubbleType::FireBubble);
    // The second slot still holds the first front bubble: the bomb was swapped out and not pushed
    // back behind the fire bubble.
    EXPECT_EQ(Second()->m_typeColor(), front);
    ASSERT_TRUE(TapBooster(GameItem::FireBubble));
    // Taking the booster out leaves a gap in the turret until the bubbles have moved up again.
    ASSERT_TRUE(StepUntil([] { return Front() && Second(); }, 120));
    EXPECT_EQ(Front()->m_typeColor(), front);
    EXPECT_EQ(Second()->m_typeColor(), second) << "the bubble put back on the queue comes back";
    EXPECT_EQ(Shooter()->GetBubbleQueueCount(), shots);
    // Neither booster was shot, so both are still owned although both had been loaded.
    EXPECT_EQ(Items().GetItemCount(GameItem::BombBubble), 1);
    EXPECT_EQ(Items().GetItemCount(GameItem::FireBubble), 1);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlaySceneBoosters, TheShieldTogglesOnTheFrontBubbleAndIsUsedUpWithItsShot) {
    Items().SetItem(GameItem::Shield, 1);
    ASSERT_TRUE(OpenRows());
    ASSERT_TRUE(TapBooster(GameItem::Shield));
    // The shield is a flag on the bubble already in front and not a bubble of its own, so nothing
    // moves between the slots.
    EXPECT_TRUE(Front()->HasAttr(BubbleAttrFlagType::Shield));
    ASSERT_TRUE(TapBooster(GameItem::Shield));
    EXPECT_FALSE(Front()->HasAttr(BubbleAttrFlagType::Shield));
    // The third tap puts it back on, after on and off, so that the shot carries it.
    ASSERT_TRUE(TapBooster(GameItem::Shield));
    ASSERT_TRUE(Shoot(Vector2::up()));
    ASSERT_TRUE(Settles());
    EXPECT_EQ(Items().GetItemCount(GameItem::Shield), 0);
    Play::UIBooster3* shield = BoosterOf(GameItem::Shield);
    EXPECT_TRUE(SlotShown(*shield)) << "the last one used, its slot stays";
    EXPECT_EQ(shield->m_count->text(), "0");
    EXPECT_FALSE(shield->m_button->interactable());
}

TEST_F(PlaySceneBoosters, ABarWithoutBoostersNeverSlidesOutAndAClickWithNoneLeftDoesNothing) {
    // Every booster the test knows of is set to zero, so items the player may own from the start
    // can't bring the bar out.
    for (GameItem::Type item : {GameItem::BombBubble, GameItem::LavaBubble, GameItem::FireBubble,
                                GameItem::RainbowBuble, GameItem::Shield, GameItem::MagicBottle})
        Items().SetItem(item, 0);
    ASSERT_TRUE(OpenRows());
    EXPECT_FALSE(Bar()->m_hasBooster());
    // Gives the bar a second's worth of frames in which it could slide out by mistake.
    StepFrames(60);
    EXPECT_EQ(Bar()->m_state(), PanelState::Closed);
    // Called directly, since TapBooster waits for an open bar and would only return false here.
    Bar()->OnBoosterClick(*BoosterOf(GameItem::BombBubble));
    EXPECT_EQ(Front()->m_bubbleType(), BubbleType::RegularBubble) << "none owned: the click does nothing";
    // A bomb loaded from elsewhere with none left: its shot takes nothing and says so.
    GameEvent::OnPlayerClickBoosterItem(GameItem::BombBubble, BubbleType::BombBubble, false);
    ASSERT_EQ(Front()->m_bubbleType(), BubbleType::BombBubble);
    ASSERT_TRUE(Shoot(Vector2::up()));
    ASSERT_TRUE(Settles());
    EXPECT_EQ(Items().GetItemCount(GameItem::BombBubble), 0);
    // Only a booster that was really taken from the inventory counts as used; this shot found
    // none, so the count stays at zero and the inventory doesn't go negative.
    EXPECT_EQ(BarOwner()->m_usedCount(), 0);
    EXPECT_EQ(logs().Count(engine::LogLevel::Warning) > 0, true);
}

TEST_F(PlaySceneBoosters, DraggingTheTurretSlidesTheBarAwayAndLettingGoBringsItBack) {
    Items().SetItem(GameItem::BombBubble, 1);
    ASSERT_TRUE(OpenRows());
    ASSERT_TRUE(StepUntil([] { return Bar()->m_state() == PanelState::Openned; }, 240));
    AutoPlay::TurretHand hand;
    ASSERT_TRUE(hand.Begin(Vector2{0.3f, 1.0f}.normalized()));
    // Two steps of the hand, with a frame after each, are enough to begin the drag. The bar is
    // checked right then, while it is still sliding away.
    hand.Step(world().GetSystem<engine::InputSystem>()->events());
    StepFrames(1);
    hand.Step(world().GetSystem<engine::InputSystem>()->events());
    StepFrames(1);
    EXPECT_EQ(Bar()->m_state(), PanelState::Closing);
    while (hand.m_isBusy()) {
        hand.Step(world().GetSystem<engine::InputSystem>()->events());
        StepFrames(1);
    }
    // Both states are right: how far the bar has come by now depends on how many frames the hand
    // took to let go.
    EXPECT_TRUE(Bar()->m_state() == PanelState::Openning || Bar()->m_state() == PanelState::Openned);
}

// The aim line's points, from the front slot along `dir`, by the real sweeps of the board.
class PlaySceneAimLine : public PlaySceneBoosters {
protected:
    // The line belongs to the shooter, so this is valid only while a level is open.
    static Play::ShooterIndicator* Line() { return Shooter()->m_shooterIndicator.get(); }
    // Updates the line without a drag. It normalises `dir`, so callers may pass a plain difference
    // of points, and it returns a copy that the next update doesn't change.
    static std::vector<Vector2> PointsAlong(Vector2 dir) {
        Line()->updateIndicator(dir.normalized());
        return Line()->keyPoint();
    }
    // Rejects NaN as well as infinity. An empty list passes, so the tests check the number of
    // points too.
    static bool Finite(const std::vector<Vector2>& points) {
        for (Vector2 p : points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        return true;
    }
};

TEST_F(PlaySceneAimLine, EndsAtABubbleBouncesOnceOffAWallAndStopsAtTheRoof) {
    // Two bubbles side by side in the roof row and nothing else, which leaves the walls and most
    // columns free for the other directions.
    ASSERT_TRUE(OpenLevel(Board(TargetType::Collection, {{4, kRoofRow}, {5, kRoofRow}})));
    const float radius = Level()->m_cellRadius();
    const Vector2 start = Line()->startPoint();
    EXPECT_EQ(start, Vector2(Shooter()->GetFirstSlotPosition()));

    // Straight at the pair under the roof: start and the centre of the sweep where it touches.
    const BubbleEntity* target = At(CellAt(4, kRoofRow));
    const Vector2 aimAt = Vector2(target->m_bubbleGraphic->transform()->position());
    // The difference of the two positions is the exact direction from the slot to the bubble's
    // centre, so the sweep meets it head-on.
    std::vector<Vector2> points = PointsAlong(aimAt - start);
    ASSERT_EQ(points.size(), 2u);
    // The line ends where the swept shot touches, not at the bubble's centre. With a cell radius
    // of 0.5 the distance must be more than 0.5 and less than 0.751.
    EXPECT_LT(Vector2::Distance(points[1], aimAt), radius * 1.5f + 1e-3f);
    EXPECT_GT(Vector2::Distance(points[1], aimAt), radius);

    // Into the left wall low down: the wall point, then a short leg of one cell radius.
    points = PointsAlong({-1.0f, 0.35f});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].x, Level()->m_playArea().xMin() + radius, 0.05f) << "where a shot's centre turns";
    // The short leg only hints at the way on after the bounce, so its length is fixed and can be
    // checked closely.
    EXPECT_NEAR(Vector2::Distance(points[1], points[2]), radius, 1e-3f);
    EXPECT_GT(points[2].x, points[1].x) << "bounced back into the board";

    // With the long line the leg after the bounce runs forty radii, or to the first bubble.
    Line()->m_longerIndicator = true;
    points = PointsAlong({-1.0f, 0.35f});
    ASSERT_EQ(points.size(), 3u);
    // The bound is loose on purpose, because a bubble may cut the leg short; more than four radii
    // is still far beyond the short leg's one. The long line stays on for the checks that follow.
    EXPECT_GT(Vector2::Distance(points[1], points[2]), 4.0f * radius);

    // Straight up past the pair to the roof: it stops there, without a bounce, and without NaN.
    points = PointsAlong({0.0f, 1.0f});
    ASSERT_TRUE(Finite(points));
    ASSERT_EQ(points.size(), 2u) << "a free column ends at the roof or the sweep's end";
    // A line straight up can't drift sideways, so its end keeps the slot's x.
    EXPECT_NEAR(points[1].x, start.x, 1e-3f);

    // Nearly flat, at the cone's edge: still a line of finite points.
    points =
        PointsAlong({std::cos(engine::Mathf::Deg2Rad * 11.0f), std::sin(engine::Mathf::Deg2Rad * 11.0f)});
    // At 11 degrees the direction is about (0.98, 0.19), so the line runs far to the side for
    // little height. That makes it a hard case for the sweep, and only finite points and a second
    // point are asked for.
    EXPECT_TRUE(Finite(points));
    EXPECT_GE(points.size(), 2u);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlaySceneAimLine, DragShowsDotsThatFlowFromTheSlotAGapApartAndReleaseHidesThem) {
    ASSERT_TRUE(OpenLevel(Board(TargetType::Collection, {{4, kRoofRow}, {5, kRoofRow}})));
    auto* drawer = Line()->gameObject()->GetComponent<Play::DottedShooterIndicatorDrawer>();
    ASSERT_NE(drawer, nullptr);
    AutoPlay::TurretHand hand;
    ASSERT_TRUE(hand.Begin(Vector2{0.2f, 1.0f}.normalized()));
    // At most three steps, so the drag is still held and the dots are on the screen when they are
    // read.
    for (int i = 0; i < 3 && hand.m_isBusy(); ++i) {
        hand.Step(world().GetSystem<engine::InputSystem>()->events());
        StepFrames(1);
    }
    ASSERT_TRUE(Line()->isShow());
    ASSERT_TRUE(drawer->m_isDraw());
    const std::vector<float> first = drawer->DotDistances();
    // Without several dots the gap check below would have little or nothing to compare.
    ASSERT_GE(first.size(), 3u);
    // Starts at 1 because each distance is compared with the one before it.
    for (std::size_t i = 1; i < first.size(); ++i)
        EXPECT_NEAR(first[i] - first[i - 1], drawer->dotGap, 1e-3f);
    EXPECT_LE(first.back(), drawer->m_totalDistance());
    // Only a frame passes and the hand doesn't move, so the path stays the same and any change
    // comes from the flow.
    StepFrames(1);
    const std::vector<float> next = drawer->DotDistances();
    // One frame is 1/60 of a second: at a speed of 3 units per second each dot moves on by 0.05.
    EXPECT_NEAR(next.back() - first.back(), drawer->dotMoveSpeed / 60.0f, 1e-3f) << "they flow on";
    // Plays the rest of the gesture up to the release, which must hide both the line and its dots.
    while (hand.m_isBusy()) {
        hand.Step(world().GetSystem<engine::InputSystem>()->events());
        StepFrames(1);
    }
    EXPECT_FALSE(Line()->isShow());
    EXPECT_FALSE(drawer->m_isDraw());
}

TEST(DottedShooterIndicatorDrawer, AGapTooSmallIsRaisedWithAWarning) {
    // There is no fixture here, so the test brings its own world and its own log capture.
    engine::testing::HeadlessWorld host;
    engine::testing::LogCapture logs;
    engine::GameObject* object = engine::GameObject::Create("Line");
    // Switched off before the component is added, so that its start-up waits for SetActive(true)
    // and finds the zero gap set below instead of the default.
    object->SetActive(false);
    auto* drawer = object->AddComponent<Play::DottedShooterIndicatorDrawer>();
    drawer->dotGap = 0.0f;
    drawer->m_cachedDotSize = 2;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(drawer->dotGap, Play::DottedShooterIndicatorDrawer::kMinDotGap);
    // Exactly one warning: the gap is corrected once and then kept.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1);
    // A path of length 1, so the number of dots follows from the gap alone.
    drawer->UpdatePath({{0.0f, 0.0f}, {0.0f, 1.0f}}, 2);
    drawer->StartDraw();
    host.StepFrames(1);
    // The cast cuts off the fraction: a gap of 0.3 on this path would give 3 dots. Had the zero
    // gap been kept, the division would have no finite result.
    EXPECT_EQ(drawer->DotDistances().size(), static_cast<std::size_t>(1.0f / drawer->dotGap))
        << "a line's worth of dots, and no more";
}

}  // namespace
}  // namespace KelvoGame::Bubble
