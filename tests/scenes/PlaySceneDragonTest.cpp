/*
 * Plays the dragon mode in the real play scene and checks where the dragon goes as shields appear,
 * break or vanish. Four tests open the same board with two shields and wait for the dragon to
 * settle on the lower one; the last loads a board without shields. The tests then fire real shots,
 * or destroy a bubble directly, and step frames until the keeper, the dragon and the shield's
 * graphic agree. These three point at one another, so the checks often read the link from more
 * than one end. The goal's count and the level's result show what each break was worth.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic_DragonShield.h"
#include "board/GameEnv.h"
#include "board/GameState.h"
#include "board/GridSpaceContainer.h"
#include "core/List.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "goals/BaseGameTarget.h"
#include "goals/DragonActorEntity.h"
#include "goals/DragonController.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

using AutoPlay::AimChooser;
using AutoPlay::TurretHand;
using Dragon = Play::DragonActorEntity;
using Keeper = Play::DragonController;

constexpr BubbleType::Type kStone = BubbleType::GoldenStoneBubble;
constexpr BubbleType::Type kShield = BubbleType::DragonShieldBubble;

// The hit mode in the real play scene, on boards held by stones that no shot pops, so that a shield
// goes only when a hit breaks it.
class PlaySceneDragon : public PlayTurnFixture {
protected:
    // One shield alone on the roof row at the left, one a row lower under the stones at the right, and
    // a plain bubble far out.
    const HexPoint kRoofShield = CellAt(2, kRoofRow);
    // Rows are numbered upwards to kRoofRow, so a smaller y is lower on the board and nearer the
    // shot.
    const HexPoint kLowShield = CellAt(7, kRoofRow - 1);

    // The low shield hangs from the stones in columns 6 to 8, while the roof shield in column 2
    // has no neighbour. Breaking either one therefore leaves the other in place.
    bool OpenTwoShields() {
        return OpenLevel(Board(TargetType::DestroyDevil, {{2, kRoofRow, kShield},
                                                          {6, kRoofRow, kStone},
                                                          {7, kRoofRow, kStone},
                                                          {8, kRoofRow, kStone},
                                                          {7, kRoofRow - 1, kShield},
                                                          {10, kRoofRow}}));
    }

    static Keeper* Controller() { return GamePlayScene::m_gameMode()->GetComponent<Keeper>(); }
    static Play::BaseGameTarget* Goal() { return GamePlayScene::m_gameMode()->m_gameTarget(); }
    // Null both for an empty cell and for a bubble whose graphic is not a shield's. The graphic is
    // looked up again at each call, so once the bubble has gone this no longer finds it.
    static BubbleGraphic_DragonShield* ShieldGraphic(HexPoint cell) {
        BubbleEntity* bubble = At(cell);
        return bubble ? dynamic_cast<BubbleGraphic_DragonShield*>(bubble->m_bubbleGraphic.get()) : nullptr;
    }
    // Runs frames until the dragon sits on the shield at `cell`.
    bool SettlesOn(HexPoint cell) {
        return StepUntil(
            [cell] {
                const Keeper* keeper = Controller();
                const BubbleGraphic_DragonShield* shield = ShieldGraphic(cell);
                // The shield must hold a dragon before the two pointers are compared: a shield
                // without one and a keeper that has forgotten its own would otherwise match as two
                // nulls.
                return keeper->m_curState() == Keeper::State::Idle && shield && shield->m_dragon() &&
                       shield->m_dragon() == keeper->m_dragonEntity();
            },
            600);
    }
    // The shields take their colours at random from the level's; this one is given the shot's.
    static void PaintLikeTheShot(HexPoint cell) {
        // Needs a bubble in the cell and one at the front of the turret, as neither is checked.
        // Call it just before the shot, because it copies the colour of the bubble that is at the
        // front now.
        BubbleEntityExtension::ChangeColor(*At(cell), TurretHand::FrontBubble()->m_bubbleColor, false);
    }
    // Fires the front bubble where it lands under the shield at `cell`, so that the shield is what it
    // hits, and flies the shot out.
    bool HitShield(HexPoint cell) {
        const BubbleEntity* front = TurretHand::FrontBubble();
        if (!front) return false;
        AimChooser chooser(*GamePlayScene::Instance()->m_bubbleFinder(), *Level());
        std::vector<AimChooser::Candidate> fan = Fan();
        // Keeps only landing cells that touch the shield from the row below. For a shield at (7,
        // kRoofRow - 1) these are its neighbours in row kRoofRow - 2; the cells beside it in its
        // own row are dropped along with those above.
        std::erase_if(fan, [cell](const AimChooser::Candidate& c) {
            return c.cell.DistanceFrom(cell) != 1 || c.cell.y >= cell.y;
        });
        const std::optional<AimChooser::Candidate> choice = chooser.Choose(*front, fan);
        // With no choice left nothing is fired and the result is false, so a test stops at its
        // assertion instead of going on without a hit.
        return choice && Shoot(choice->dir);
    }
    static GameResultType Result() { return CachedComponent<GameState>::Instance()->m_resultType(); }
    void ExpectNoErrors() { EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines()); }
};

TEST_F(PlaySceneDragon, TheDragonFliesInFromASideAndSettlesOnTheLowestShield) {
    ASSERT_TRUE(OpenTwoShields());
    Keeper* keeper = Controller();
    ASSERT_NE(keeper, nullptr) << "the hit mode carries the dragon's keeper";
    ASSERT_TRUE(StepUntil([keeper] { return keeper->m_dragonEntity() != nullptr; }, 60));
    Dragon* dragon = keeper->m_dragonEntity();
    EXPECT_EQ(dragon->m_dragonController(), keeper);
    EXPECT_EQ(dragon->m_targetBubble(), At(kLowShield)) << "the lower of the two";

    // On its way it flies over the board from outside the play frame, and closes in.
    StepFrames(2);
    EXPECT_EQ(dragon->m_curState(), Dragon::State::Fly);
    EXPECT_EQ(dragon->transform()->parent(), GamePlayScene::m_gameEnv()->m_objectRootTr());
    EXPECT_EQ(dragon->transform()->position().z, -1.0f);
    // Held as a Vector2, so the distances leave out depth and the dragon's z of -1 does not count
    // as being away from the shield.
    const engine::Vector2 goal = At(kLowShield)->m_gridSpaceUI()->transform()->position();
    const float startDistance = engine::Vector2::Distance(dragon->transform()->position(), goal);
    EXPECT_GT(startDistance, 1.0f);

    ASSERT_TRUE(SettlesOn(kLowShield));
    BubbleGraphic_DragonShield* shield = ShieldGraphic(kLowShield);
    EXPECT_EQ(dragon->m_curState(), Dragon::State::Idle);
    EXPECT_EQ(dragon->transform()->parent(), shield->m_dragonContainerTr.get()) << "it sits on the shield";
    EXPECT_NEAR(engine::Vector2::Distance(dragon->transform()->position(), goal), 0.0f, 0.02f);
    EXPECT_TRUE(shield->m_shieldColorRenderer->enabled()) << "the guarded shield shows its colour";
    EXPECT_EQ(shield->m_shieldColorRenderer->sprite(), shield->ColorToSprite(At(kLowShield)->m_bubbleColor));
    EXPECT_EQ(ShieldGraphic(kRoofShield)->m_dragon(), nullptr);
    // Checked here, before the second spawn below, because that call logs an error on purpose and
    // the count would no longer be zero.
    ExpectNoErrors();

    // One dragon a game.
    keeper->SpawnDragon();
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Dragon has been created"));
    EXPECT_EQ(keeper->m_dragonEntity(), dragon);
    EXPECT_EQ(shield->m_dragon(), dragon);
}

TEST_F(PlaySceneDragon, EachHitOfTheShieldsColourBreaksItAndSendsTheDragonOnUntilTheLastWins) {
    ASSERT_TRUE(OpenTwoShields());
    Play::BaseGameTarget* goal = Goal();
    ASSERT_EQ(goal->m_maxCollectionCount(), 2);
    ASSERT_TRUE(SettlesOn(kLowShield));
    Dragon* dragon = Controller()->m_dragonEntity();
    PaintLikeTheShot(kLowShield);
    ASSERT_TRUE(HitShield(kLowShield) && Settles());
    EXPECT_FALSE(Occupied(kLowShield)) << "a shot of its colour breaks the shield";
    // The current count is what is still to be broken: it starts at 2, is 1 after this hit and
    // reaches 0 with the win.
    EXPECT_EQ(goal->m_curCollectionCount(), 1);
    EXPECT_FALSE(goal->m_isTargetAcquired());
    EXPECT_EQ(Result(), GameResultType::None);
    ASSERT_TRUE(SettlesOn(kRoofShield)) << "the dragon moves on to the shield that is left";
    EXPECT_EQ(Controller()->m_dragonEntity(), dragon) << "the same dragon";

    PaintLikeTheShot(kRoofShield);
    // Unlike the first hit, this one does not wait for the board to settle; the steps below watch
    // for the keeper's change of state straight after the shot.
    ASSERT_TRUE(HitShield(kRoofShield));
    // With no shield left the dragon flies off, while the level ends in a win.
    Keeper* keeper = Controller();
    ASSERT_TRUE(StepUntil([keeper] { return keeper->m_curState() == Keeper::State::Hide; }, 60));
    EXPECT_EQ(keeper->m_dragonEntity(), nullptr) << "forgotten as it leaves";
    // Read through the pointer saved earlier, since the keeper no longer gives access to the
    // dragon.
    EXPECT_EQ(dragon->m_curState(), Dragon::State::Hide);
    ASSERT_TRUE(StepUntil([] { return Result() != GameResultType::None; }, 600));
    EXPECT_EQ(Result(), GameResultType::Win);
    EXPECT_EQ(goal->m_curCollectionCount(), 0);
    EXPECT_TRUE(goal->m_isTargetAcquired());
    ExpectNoErrors();
}

TEST_F(PlaySceneDragon, WhenItsShieldLeavesTheBoardOtherwiseTheDragonGoesOnToTheNext) {
    ASSERT_TRUE(OpenTwoShields());
    ASSERT_TRUE(SettlesOn(kLowShield));
    Dragon* dragon = Controller()->m_dragonEntity();
    // Taken before the bubble is destroyed, because afterwards the cell no longer leads to this
    // graphic.
    const BubbleGraphic_DragonShield* picture = ShieldGraphic(kLowShield);
    // As a bomb beside it would take it: the dragon must not go with the shield's graphic into its pool.
    BubbleEntityExtension::DestroyBubble(*At(kLowShield));
    StepFrames(1);
    EXPECT_EQ(picture->m_dragon(), nullptr) << "the picture back in its pool guards nothing";
    EXPECT_TRUE(dragon->IsSpawned());
    // Back under the root it flies in, no longer a child of the shield's container.
    EXPECT_EQ(dragon->transform()->parent(), GamePlayScene::m_gameEnv()->m_objectRootTr());
    ASSERT_TRUE(SettlesOn(kRoofShield));
    EXPECT_EQ(Controller()->m_dragonEntity(), dragon);
    ExpectNoErrors();
}

TEST_F(PlaySceneDragon, AHitOfAnotherColourRecoloursTheShieldAndTheDragonStays) {
    ASSERT_TRUE(OpenTwoShields());
    ASSERT_TRUE(SettlesOn(kLowShield));
    BubbleEntity* bubble = At(kLowShield);
    BubbleGraphic_DragonShield* shield = ShieldGraphic(kLowShield);
    List<BubbleColor::Color> bag;
    CachedComponent<Play::BubbleShooterManager>::Instance()->GetPossibleColor(bag);
    ASSERT_FALSE(bag.empty());
    // A colour the turret never deals, so that the shot is of another colour and the change shows.
    BubbleColor::Color foreign = BubbleColor::None;
    // Takes the first colour from Red to Pink that the bag lacks; the second half of the condition
    // ends the loop once one is found. With Red in the bag and the next colour missing, that next
    // one is chosen. If the bag held them all, foreign would stay None and the assertion below
    // would end the test.
    for (int c = BubbleColor::Red; c <= BubbleColor::Pink && foreign == BubbleColor::None; ++c)
        if (std::ranges::find(bag, static_cast<BubbleColor::Color>(c)) == bag.end())
            foreign = static_cast<BubbleColor::Color>(c);
    ASSERT_NE(foreign, BubbleColor::None);
    BubbleEntityExtension::ChangeColor(*bubble, foreign, false);
    ASSERT_EQ(shield->m_shieldColorRenderer->sprite(), shield->ColorToSprite(foreign));

    ASSERT_TRUE(HitShield(kLowShield) && Settles());
    ASSERT_TRUE(Occupied(kLowShield)) << "a shot of another colour does not break the shield";
    // The bubble and its graphic are the ones fetched before the shot, so these checks also show
    // that the shield was recoloured in place and not replaced.
    EXPECT_NE(std::ranges::find(bag, bubble->m_bubbleColor), bag.end()) << "it takes a colour of the bag";
    EXPECT_EQ(shield->m_shieldColorRenderer->sprite(), shield->ColorToSprite(bubble->m_bubbleColor));
    EXPECT_EQ(shield->m_dragon(), Controller()->m_dragonEntity()) << "still guarded";
    EXPECT_EQ(Controller()->m_curState(), Keeper::State::Idle);
    EXPECT_EQ(Goal()->m_curCollectionCount(), 2);
    ExpectNoErrors();
}

TEST_F(PlaySceneDragon, WithoutShieldsTheDragonFliesOffOnItsOwnSide) {
    LoadLevel(Board(TargetType::DestroyDevil, {{3, kRoofRow}, {8, kRoofRow}}));
    Dragon* dragon = nullptr;
    // Polls from the moment of loading, because without a shield the keeper soon lets go of the
    // dragon and the pointer must be caught before that. The game mode may not exist yet during
    // the first steps, hence the null checks.
    ASSERT_TRUE(StepUntil(
        [&dragon] {
            const Play::GameMode* mode = GamePlayScene::m_gameMode();
            const Keeper* keeper = mode ? mode->GetComponent<Keeper>() : nullptr;
            dragon = keeper ? keeper->m_dragonEntity() : nullptr;
            return dragon != nullptr;
        },
        900));
    // Only the sign matters: negative for the left side, positive for the right.
    const float side = dragon->transform()->position().x;
    ASSERT_TRUE(StepUntil([] { return Controller()->m_curState() == Keeper::State::Hide; }, 60));
    EXPECT_EQ(Controller()->m_dragonEntity(), nullptr) << "forgotten as it leaves";
    EXPECT_EQ(dragon->m_curState(), Dragon::State::Hide);
    ASSERT_TRUE(StepUntil([dragon] { return !dragon->IsSpawned(); }, 600)) << "back to its pool";
    const engine::Camera* camera = engine::Camera::main();
    // Orthographic size times aspect is half the width of the view, measured here from x = 0. With
    // a size of 5 and an aspect of 0.5, the dragon must be more than 2.5 from the middle. Its
    // position can still be read in the pool.
    EXPECT_GT(std::abs(dragon->transform()->position().x), camera->orthographicSize() * camera->aspect())
        << "off the screen";
    // The product is positive only when both have the same sign: entering at -4 and ending at -6
    // gives 24, while ending at 6 would give -24.
    EXPECT_GT(dragon->transform()->position().x * side, 0.0f) << "on the side it came in from";
    ASSERT_TRUE(StepUntil([] { return TurretHand::CanShoot(); }, 900));
    EXPECT_EQ(Result(), GameResultType::None) << "no shield broken, nothing won";
    ExpectNoErrors();
}

}  // namespace
}  // namespace KelvoGame::Bubble
