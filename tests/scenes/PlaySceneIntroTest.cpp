/*
 * Loads the play scene with start items chosen and steps it frame by frame, recording when each
 * part of the intro is first seen. The tests build a settings object, hand it to the shell, then
 * poll live scene objects until a state is reached or a frame limit runs out. Tutorial popups are
 * closed by a simulated tap, because the intro waits for them. A test that isn't about tutorials
 * marks them seen before it opens the level. The later tests cover restarts, a second level and
 * booster clicks, where a tutorial already seen must stay away.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Player.h"
#include "app/ResourceManager.h"
#include "board/BubbleEntityExtension.h"
#include "board/GameEnv.h"
#include "board/GamePlayScene.h"
#include "board/LevelScroll.h"
#include "board/PlaySceneSettings.h"
#include "core/GameEvent.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "goals/BaseBubbleCollectorManager.h"
#include "goals/PanelState.h"
#include "presentation/AlphaPlane.h"
#include "presentation/Award10BubbleVisualEffect.h"
#include "presentation/UIBoosterBar3.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/shooter/BaseAmmoSlot.h"
#include "rules/shooter/ShooterIndicator.h"
#include "scenes/PlayTurnFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble {
namespace {

using Name = UI::UIPopupNameType;

// A level opened with items chosen in the start popup, its intro watched frame by frame.
class PlaySceneIntro : public PlayTurnFixture {
protected:
    // Precondition: the item has an entry sold at PreGame, because the lookup result is
    // dereferenced straight away.
    static const SaleItemInfo::Item& PreGame(GameItem::Type item) {
        return *ResourceManager::Instance()->m_saleItemInfo->GetItemByGameItemType(
            item, SaleItemInfo::SaleAt::PreGame);
    }
    // As the start popup's play button opens it; the tutorials as a new player has them.
    static void Open(std::shared_ptr<LevelItemFullDefinition> definition, int levelName,
                     std::vector<GameItem::Type> items) {
        // The level and the items reach the scene only through this settings object, so both must
        // be filled in before the load.
        auto settings = std::make_shared<GamPlaySettings>();
        settings->m_levelName = levelName;
        settings->m_levelDefinition = std::move(definition);
        for (GameItem::Type item : items)
            settings->m_preGameBooster.push_back(PreGame(item));
        // No frame is stepped here. Callers have to step before they look at the scene, and must
        // expect it to be null at first.
        Shell()->LoadScene(SceneInfo::Type::GamePlay, settings);
    }
    static UI::UIPopup* Popup(Name name) { return UI::UIManager::Instance()->GetPopupByName(name); }
    // A popup that doesn't exist counts as not shown, so this can be polled before the popup is
    // created.
    static bool Shown(Name name) { return Popup(name) && Popup(name)->gameObject()->activeSelf(); }
    // The tutorial popup, once in, tapped away as a player does.
    bool TapAway(Name name) {
        // Callers make sure the popup is shown first; the pointer is used below without a null
        // test.
        UI::UIPopup* popup = Popup(name);
        // The corners are read only after the entry animation ends, so that the tap is aimed at
        // the popup's resting place. A popup still animating after 120 frames makes the call
        // return false without a tap.
        if (!StepUntil(
                [popup] { return !popup->m_mainAnimation->IsAnimating(UI::InOut::UIAnimationType::In); },
                120))
            return false;
        std::array<engine::Vector3, 4> corners;
        static_cast<engine::RectTransform*>(popup->m_mainAnimation->transform())->GetWorldCorners(corners);
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (-2, -1) and
        // (2, 3) give (0, 1).
        input().Tap({(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f});
        return StepUntil([name] { return !Shown(name); }, 120);
    }
    // Null until the scene exists, so waits that start right after Open test the pointer before
    // they read the state.
    static LevelScroll* Scroll() {
        return GamePlayScene::Instance() ? GamePlayScene::Instance()->m_levelScroll() : nullptr;
    }
    static Play::BaseBubbleCollectorManager* Collectors() {
        return engine::Object::FindObjectOfType<Play::BaseBubbleCollectorManager>();
    }
    // Rows of red from the roof down.
    static std::shared_ptr<LevelItemFullDefinition> Rows(int rows) {
        std::shared_ptr<LevelItemFullDefinition> definition = Board(TargetType::Collection, {});
        // Rows are numbered from 0 at the bottom, so the roof row is one less than the count: 18
        // rows occupy 0 to 17 and give 180 bubbles.
        definition->roofPositionY = rows - 1;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < 10; ++column)
                definition->bubbleList.push_back(
                    {BubbleColor::Red, BubbleType::RandomBubble, BubbleAttrFlagType::None, {column, row}});
        return definition;
    }
};

// The first frame each step of the intro was seen.
struct Watch {
    // Maps a step's name to a frame number. Steps seen in the same frame get equal numbers, which
    // is why most order checks allow equality.
    std::map<std::string, int> at;
    void Saw(const std::string& step, bool seen) {
        // Later sightings are ignored. A step that stays true for many frames, such as the long
        // line, keeps the frame where it began.
        if (seen && !at.contains(step)) at[step] = engine::Time::frameCount();
    }
};

// Polls the scene after each stepped frame, notes first sightings in the watch, and compares the
// noted frames once the turret can shoot.
TEST_F(PlaySceneIntro, EveryStepComesInItsOrderAndUsesUpTheStartItems) {
    Player::Instance()->m_inventory.SetItem(GameItem::BombBubble, 1);
    std::shared_ptr<LevelItemFullDefinition> level = Definition(1);
    // Taken from the definition before the scene opens, so the final count is compared with the
    // level's own number of shots.
    const int queue = level->queue;
    Open(level, 1, {GameItem::Award10, GameItem::Award8, GameItem::AimingLine});
    Watch watch;
    // The gadgets step is recorded by a callback while a frame runs, not by the poll that follows
    // it. The callback holds the local watch by reference.
    const auto gadget = engine::Delegate<void(engine::Vector3, bool)>::FromCallable(
        [&watch](engine::Vector3, bool) { watch.Saw("gadgets", true); });
    GameEvent::m_spawnGadgetEvent.Subscribe(gadget);
    bool tutorialClosed = false;
    // The loop ends either when the turret is ready or after 1500 frames; the assertion after it
    // tells the two apart.
    for (int frame = 0; frame < 1500 && !AutoPlay::TurretHand::CanShoot(); ++frame) {
        StepFrames(1);
        GamePlayScene* scene = GamePlayScene::Instance();
        // Both the scene and its scroll must exist before anything below can be read, so earlier
        // frames record nothing.
        if (!scene || !Scroll()) continue;
        auto* dim = engine::Object::FindObjectOfType<Play::AlphaPlane>();
        watch.Saw("dim", dim != nullptr);
        if (const auto* collectors = Collectors())
            watch.Saw("collectors back", collectors->transform()->localPosition().z == -20.0f);
        watch.Saw("welcome scroll", Scroll()->m_state() == LevelScroll::State::Welcome);
        watch.Saw("scroll over", Scroll()->m_state() == LevelScroll::State::Normal);
        Play::BubbleShooterManager* shooter = scene->bubbleShooter();
        const Play::BaseAmmoSlot* second = shooter->GetBubbleAmmoSlot(Play::BubbleSlotName::Second);
        // The second slot counts as loading while its bubble is still dropping in, not only once
        // it has settled there.
        watch.Saw("turret loads", second->m_bubble() || second->m_dropingBubble());
        for (const auto* flight : engine::Object::FindObjectsOfType<Play::Award10BubbleVisualEffect>()) {
            // The two flights use the same effect type, so the award count is what tells the
            // Award10 flight from the Award8 one.
            watch.Saw("ten shots", flight->m_awardCount == 10);
            watch.Saw("eight shots", flight->m_awardCount == 8);
        }
        watch.Saw("long line", shooter->m_shooterIndicator->m_longerIndicator);
        watch.Saw("collisions", GamePlayScene::m_gameEnv()->EnableCollision());
        watch.Saw("booster bar",
                  engine::Object::FindObjectOfType<Play::UIBoosterBar3>()->m_state() != PanelState::Closed);
        // The flag limits this to one tap. TapAway steps frames of its own that the watch doesn't
        // poll, so a step that begins in them is noted at the next poll.
        if (Shown(Name::Toturial1) && !tutorialClosed) {
            watch.Saw("tutorial", true);
            ASSERT_TRUE(TapAway(Name::Toturial1));
            tutorialClosed = true;
        }
    }
    GameEvent::m_spawnGadgetEvent.Unsubscribe(gadget);
    ASSERT_TRUE(AutoPlay::TurretHand::CanShoot());
    // Only steps that form one chain are listed. The collectors, the turret loading and the
    // gadgets overlap with others and are compared separately below.
    const std::vector<std::string> order = {"dim",       "welcome scroll", "scroll over",
                                            "tutorial",  "ten shots",      "eight shots",
                                            "long line", "collisions",     "booster bar"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Tested before the map is indexed, because operator[] would insert frame 0 for a step
        // never seen and the comparison could then pass.
        ASSERT_TRUE(watch.at.contains(order[i])) << order[i];
        if (i > 0) {
            EXPECT_LE(watch.at[order[i - 1]], watch.at[order[i]]) << order[i - 1] << " before " << order[i];
        }
    }
    EXPECT_EQ(watch.at["dim"], watch.at["collectors back"]);
    // The turret starts loading as the first flight starts; its second slot fills at the next update.
    EXPECT_LT(watch.at["tutorial"], watch.at["turret loads"]);
    // The extra frame allows for that update: if the ten shots were first seen at frame 400,
    // loading may be seen as late as 401.
    EXPECT_LE(watch.at["turret loads"], watch.at["ten shots"] + 1);
    // Stricter than the chain above, which would also accept both in one frame.
    EXPECT_LT(watch.at["scroll over"], watch.at["tutorial"]);
    EXPECT_LT(watch.at["ten shots"], watch.at["eight shots"]) << "two flights, one after the other";
    EXPECT_EQ(watch.at["gadgets"], watch.at["collisions"]);
    EXPECT_EQ(Collectors()->transform()->localPosition().z, 0.0f) << "back in front";

    Play::BubbleShooterManager* shooter = GamePlayScene::Instance()->bubbleShooter();
    // The two awards add 10 and 8 shots, so a queue of 30 would become 48. The aiming line adds
    // none.
    EXPECT_EQ(shooter->GetBubbleQueueCount(), queue + 18);
    EXPECT_TRUE(CachedComponent<PlaySceneSettings>::Instance()->m_preGameBoosterList.empty());
    // The dim may still be fading when the turret opens, so it gets up to 120 more frames to
    // disappear.
    EXPECT_TRUE(StepUntil([] { return !engine::Object::FindObjectOfType<Play::AlphaPlane>(); }, 120))
        << "the dim fades out";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

// Uses 18 rows, too many to fit in view, and compares roof and bottom heights before and after the
// welcome scroll.
TEST_F(PlaySceneIntro, ATallBoardShowsItsTopThenComesDownWithTheCollectorsHeldBack) {
    // With the tutorials marked as seen, no popup stops the intro and the test never has to tap.
    MarkEveryTutorialSeen();
    Open(Rows(18), 1, {});
    ASSERT_TRUE(
        StepUntil([] { return Scroll() && Scroll()->m_state() == LevelScroll::State::Welcome; }, 240));
    EXPECT_NEAR(Level()->RoofBubbleHeightWorld(), Scroll()->m_roofLimitedHeight(), 1e-3f)
        << "its top in view";
    EXPECT_GT(Scroll()->GetCurBottomDelta(), 1.0f);
    EXPECT_EQ(Collectors()->m_state(), PanelState::Closed) << "hidden while the board rises";
    // Kept as the starting point for the check after the scroll, by which time the roof must have
    // moved up by more than one unit.
    const float roofAtStart = Level()->RoofBubbleHeightWorld();
    ASSERT_TRUE(StepUntil([] { return Scroll()->m_state() == LevelScroll::State::Normal; }, 900));
    EXPECT_GT(Level()->RoofBubbleHeightWorld(), roofAtStart + 1.0f);
    EXPECT_NEAR(Level()->BottomBubbleHeightWorld(), Scroll()->m_bottomLimitedHeight(), 1e-3f);
    ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 240));
    EXPECT_NE(Collectors()->m_state(), PanelState::Closed);

    // The catch-up after a turn: the lowest row gone, the board comes down to its place again.
    for (int column = 0; column < 10; ++column)
        BubbleEntityExtension::DestroyBubble(*At(CellAt(column, 0)));
    // The wait for the gap to open has to come first. Without it the next wait could pass at once,
    // before the board had reacted to the missing row.
    ASSERT_TRUE(StepUntil([] { return std::fabs(Scroll()->GetCurBottomDelta()) > 0.01f; }, 60));
    EXPECT_TRUE(StepUntil(
        [] { return !Scroll()->m_isScrolling() && std::fabs(Scroll()->GetCurBottomDelta()) < 0.01f; }, 600));
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlaySceneIntro, AShortBoardKeepsItsCollectorsInViewThroughTheWelcomeScroll) {
    MarkEveryTutorialSeen();
    Open(Rows(2), 1, {});
    ASSERT_TRUE(
        StepUntil([] { return Scroll() && Scroll()->m_state() == LevelScroll::State::Welcome; }, 240));
    const float roof = Level()->RoofBubbleHeightWorld();
    // The panel state is tested before each step, so even a single Welcome frame with closed
    // collectors fails the test.
    while (Scroll()->m_state() == LevelScroll::State::Welcome) {
        EXPECT_NE(Collectors()->m_state(), PanelState::Closed);
        StepFrames(1);
    }
    EXPECT_NEAR(Level()->RoofBubbleHeightWorld(), roof, 1e-3f) << "a board that fits does not move";
}

TEST_F(PlaySceneIntro, ALevelsTutorialShowsOnceAndItsMarkIsSavedAtOnce) {
    Open(Definition(1), 1, {});
    ASSERT_TRUE(StepUntil([] { return Shown(Name::Toturial1); }, 900));
    // Done while the popup is still open, so the check below passes only if the mark was stored
    // when the tutorial appeared, not when it was closed.
    engine::Preferences::Reload();  // what a new start of the game would read
    EXPECT_TRUE(Player::Instance()->ToturialTypeShowed(Name::Toturial1));
    EXPECT_FALSE(AutoPlay::TurretHand::CanShoot()) << "the level waits for the tutorial";
    ASSERT_TRUE(TapAway(Name::Toturial1));
    ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 600));

    GamePlayScene::m_gameMode()->RestartGame();
    bool seenAgain = false;
    // The turret was ready just before the restart, so its state is ignored at first. The loop
    // steps at least 11 frames before readiness can end it.
    for (int frame = 0; frame < 900 && !(frame > 10 && AutoPlay::TurretHand::CanShoot()); ++frame) {
        StepFrames(1);
        // Once set, the flag stays set, so a popup visible for a single frame is still caught.
        seenAgain = seenAgain || Shown(Name::Toturial1);
    }
    EXPECT_FALSE(seenAgain);
    EXPECT_TRUE(AutoPlay::TurretHand::CanShoot());
}

TEST_F(PlaySceneIntro, WithoutALevelTutorialTheAimingLineShowsItsOwnOnce) {
    Open(Definition(5), 5, {GameItem::AimingLine});
    ASSERT_TRUE(StepUntil([] { return Shown(Name::Toturial3); }, 900));
    ASSERT_TRUE(TapAway(Name::Toturial3));
    ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 600));
    EXPECT_TRUE(GamePlayScene::Instance()->bubbleShooter()->m_shooterIndicator->m_longerIndicator);

    Open(Definition(6), 6, {GameItem::AimingLine});
    bool shown = false;
    // The previous level left the turret ready, so at least 31 frames are stepped before that
    // readiness is taken as the new level's.
    for (int frame = 0; frame < 900 && !(frame > 30 && AutoPlay::TurretHand::CanShoot()); ++frame) {
        StepFrames(1);
        shown = shown || Shown(Name::Toturial3);
    }
    EXPECT_FALSE(shown);
    EXPECT_TRUE(AutoPlay::TurretHand::CanShoot());
}

TEST_F(PlaySceneIntro, TheFirstClickOnABoosterShowsItsTutorialOnlyOnce) {
    MarkEveryTutorialSeen();
    // Only these two lose their seen mark, so no other tutorial can interrupt the opening of the
    // level.
    for (Name name : {Name::Toturial5, Name::Toturial6})
        engine::Preferences::DeleteKey(UI::ToName(name) + "Toturial");
    Player::Instance()->m_inventory.SetItem(GameItem::RainbowBuble, 3);
    Open(Definition(1), 1, {});
    ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 900));
    GameEvent::OnPlayerClickBoosterItem(GameItem::RainbowBuble, BubbleType::RainbowBubble, false);
    // Checked with no frame stepped in between, so the popup has to be opened within the event
    // call itself.
    EXPECT_TRUE(Shown(Name::Toturial5));
    ASSERT_TRUE(TapAway(Name::Toturial5));
    GameEvent::OnPlayerClickBoosterItem(GameItem::RainbowBuble, BubbleType::RainbowBubble, false);
    EXPECT_FALSE(Shown(Name::Toturial5));
    // Toturial6 is still unmarked here, so the loop below would notice if this click opened it by
    // mistake.
    GameEvent::OnPlayerClickBoosterItem(GameItem::LavaBubble, BubbleType::LavaBubble, false);
    for (int name = static_cast<int>(Name::Toturial1); name <= static_cast<int>(Name::Toturial7); ++name)
        EXPECT_FALSE(Shown(static_cast<Name>(name))) << "the lava booster has no tutorial";
}

}  // namespace
}  // namespace KelvoGame::Bubble
