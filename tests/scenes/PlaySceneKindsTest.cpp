/*
 * Plays small boards in the real play scene and checks what the different bubble kinds do when
 * shots land. A test opens a board, picks a landing cell by a condition, fires, and then either
 * lets the board settle or steps frames to watch animals on their way. Animal tests follow the
 * goal's two counters: an animal freed moves into the ongoing count and, on arrival, into the
 * collected count. The remaining tests cover the bomb, the wood and the sprites shown, with a
 * parameterised run over several shipped levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "board/BubbleController.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleGraphic.h"
#include "board/GameEnv.h"
#include "board/GameFactory.h"
#include "board/GamePlayResource.h"
#include "board/GameState.h"
#include "board/GridSpaceDef.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LayerMask.h"
#include "goals/AttachedAnimalEntity.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "rules/GameMode.h"
#include "rules/bubblectrl/BubbleCtrl_RescuedAttachedAnimal.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

using AutoPlay::AimChooser;
using AutoPlay::TurretHand;

using Cell = PlayTurnFixture::Cell;
constexpr int kRoofRow = PlayTurnFixture::kRoofRow;
constexpr BubbleAttrFlagType kAnimal = BubbleAttrFlagType::AttachedAnimal;

// What the kinds do in play: small boards of one colour in the real play scene.
class PlaySceneKinds : public PlayTurnFixture {
protected:
    // Shoots where the front bubble lands best among the cells `wanted` accepts, and lets the board
    // settle, or only flies the shot out.
    template <typename Wanted>
    bool ShootWhere(Wanted wanted) {
        // Settling is skipped when no shot was fired, so a false result can mean either no
        // suitable cell or a board that didn't settle.
        return FireWhere(wanted) && Settles();
    }
    template <typename Wanted>
    bool FireWhere(Wanted wanted) {
        const BubbleEntity* front = TurretHand::FrontBubble();
        if (!front) return false;
        // Built afresh for each shot, because the finder and the level describe the board as it
        // stands now.
        AimChooser chooser(*GamePlayScene::Instance()->m_bubbleFinder(), *Level());
        std::vector<AimChooser::Candidate> fan = Fan();
        // Unwanted cells are removed before the choice is made, so the chooser ranks only landings
        // the test can use.
        std::erase_if(fan, [&](const AimChooser::Candidate& c) { return !wanted(c.cell); });
        const std::optional<AimChooser::Candidate> choice = chooser.Choose(*front, fan);
        // No choice means no shot: the caller gets false and the board is left as it was.
        return choice && Shoot(choice->dir);
    }
    // A cell does not touch itself, since its distance is 0; only direct neighbours are at
    // distance 1.
    static bool Touches(HexPoint cell, HexPoint other) { return cell.DistanceFrom(other) == 1; }
    // A cell whose colour group, with a shot in it, holds the bubble in `member`.
    bool Pops(HexPoint cell, HexPoint member) {
        const BubbleEntity* front = TurretHand::FrontBubble();
        AimChooser chooser(*GamePlayScene::Instance()->m_bubbleFinder(), *Level());
        const std::vector<BubbleEntity*>& group = chooser.GroupAt(*front, cell);
        // Both parts matter. With a pair at columns 4 and 5, the size test rules out landings that
        // join too few bubbles, and the search rules out groups that don't include the asked
        // bubble.
        return group.size() >= 2 && std::ranges::find(group, At(member)) != group.end();
    }

    // Gives null for an empty cell, a bubble without a graphic or a disabled renderer, so a
    // non-null result means the main picture is really switched on. The pointer is borrowed, not
    // owned.
    static const engine::Sprite* MainSprite(HexPoint cell) {
        const BubbleEntity* bubble = At(cell);
        const BubbleGraphic* graphic = bubble ? bubble->m_bubbleGraphic.get() : nullptr;
        const engine::SpriteRenderer* renderer = graphic ? graphic->m_spriteRenderer_1.get() : nullptr;
        return renderer && renderer->enabled() ? renderer->sprite().get() : nullptr;
    }
    static std::shared_ptr<engine::Sprite> Picture(const char* name) {
        return engine::ImageResources::LoadSprite(std::string("Sprites/Bubbles/") + name);
    }
    void ExpectNoErrors() { EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines()); }

    static Play::BaseGameTarget* Goal() { return GamePlayScene::m_gameMode()->m_gameTarget(); }
    // The animals freed from their bubbles and not yet arrived.
    static std::vector<Play::AttachedAnimalEntity*> AnimalsUnderWay() {
        // The spawned test drops animals that have gone back to their pool, so an arrival shows up
        // as a shorter list.
        std::vector<Play::AttachedAnimalEntity*> animals;
        for (Play::AttachedAnimalEntity* animal :
             engine::Object::FindObjectsOfType<Play::AttachedAnimalEntity>())
            if (animal->IsSpawned()) animals.push_back(animal);
        return animals;
    }
    // The regular bubbles' rescue, which the play scene sets to drop the animals into the collector.
    static Play::BubbleCtrl::BubbleCtrl_RescuedAttachedAnimal* RegularRescue() {
        // This is the factory's controller for the kind, not a copy, so changing a flag on the
        // returned component affects the rescues that follow.
        const BubbleController* regular =
            CachedComponent<GameFactory>::Instance()->GetBubbleControllerByBubbleType(
                BubbleType::RegularBubble);
        return regular->GetComponent<Play::BubbleCtrl::BubbleCtrl_RescuedAttachedAnimal>();
    }
    static bool HasResult() {
        // Any result other than None means the level is over, whether won or lost.
        return CachedComponent<GameState>::Instance()->m_resultType() != GameResultType::None;
    }
};

// A blue carrier hangs from a red pair: popping the pair lets it fall. The far carrier keeps the level going.
std::initializer_list<Cell> kCarrierUnderPair = {
    {4, kRoofRow},
    {5, kRoofRow},
    {4, 3, BubbleType::RegularBubble, kAnimal, BubbleColor::Blue},
    {10, kRoofRow, BubbleType::RandomBubble, kAnimal}};

// Follows one animal from its falling carrier to the collector, checking the goal's counters
// before, during and after the fall.
TEST_F(PlaySceneKinds, ABubbleThatFallsLetsItsAnimalDropIntoTheCollectorWhereItCountsOnce) {
    const HexPoint carrier = CellAt(4, 3);
    ASSERT_TRUE(OpenLevel(Board(TargetType::SaveAnimal, kCarrierUnderPair)));
    Play::BaseGameTarget* goal = Goal();
    ASSERT_EQ(goal->m_maxCollectionCount(), 2);
    // The path tested here depends on this flag; with it false the animal flies to the goal icon,
    // as a later test shows.
    ASSERT_TRUE(RegularRescue()->m_dropAnimalOnRescured);
    // Read before the shot, because the carrier may be gone by the time the animal is found.
    const float carrierX = BubbleEntityExtension::GetRootTransform(*At(carrier))->position().x;

    // Fires without waiting for the board to settle, since settling would step past the fall that
    // the next checks look at.
    ASSERT_TRUE(FireWhere([&](HexPoint cell) { return Pops(cell, CellAt(4, kRoofRow)); }));
    ASSERT_TRUE(StepUntil([] { return AnimalsUnderWay().size() == 1; }, 120));
    Play::AttachedAnimalEntity* animal = AnimalsUnderWay().front();
    // Passes whether the cell is already empty or still holds the bubble, so long as the attribute
    // is gone.
    EXPECT_FALSE(At(carrier) && At(carrier)->HasAttr(kAnimal)) << "the bubble no longer carries it";
    EXPECT_NEAR(animal->transform()->position().x, carrierX, 0.1f) << "freed where its bubble was";
    EXPECT_EQ(animal->transform()->parent(), GamePlayScene::m_gameEnv()->m_hangRootTr());
    const engine::Rigidbody2D* body = animal->GetComponent<engine::Rigidbody2D>();
    // A falling animal is moved by physics, so its body must be both dynamic and simulated.
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(body->simulated());
    EXPECT_EQ(animal->m_spriteRenderer->sprite(),
              CachedComponent<GamePlayResource>::Instance()->m_attachedAnimalSprite);
    EXPECT_EQ(goal->m_targetIsOnGoingNum(), 1) << "under way from the start of its fall";
    EXPECT_EQ(goal->m_curCollectionCount(), 0);

    // On arrival the animal moves from one counter to the other: ongoing goes from 1 to 0 as
    // collected goes from 0 to 1.
    ASSERT_TRUE(StepUntil([goal] { return goal->m_curCollectionCount() == 1; }, 240));
    EXPECT_EQ(goal->m_targetIsOnGoingNum(), 0);
    EXPECT_TRUE(AnimalsUnderWay().empty()) << "caught, it goes back to its pool";
    ASSERT_TRUE(Settles());
    EXPECT_FALSE(Occupied(carrier));
    // Repeated after settling, so that a second count arriving late would be noticed.
    EXPECT_EQ(goal->m_curCollectionCount(), 1);
    // One of two is collected; the carrier at column 10 still holds the other.
    EXPECT_FALSE(goal->m_isTargetAcquired());
    ExpectNoErrors();  // caught by the collector, not swept up by the escape zone
}

// Puts the goal's last two animals in one popped pair, so the level can only be decided after the
// board itself has gone quiet.
TEST_F(PlaySceneKinds, TheLastAnimalsUnderWayHoldTheTurretAndTheirArrivalWinsTheLevel) {
    // Both animals ride in the pair the shot pops; the plain bubble far out stays.
    ASSERT_TRUE(OpenLevel(Board(TargetType::SaveAnimal, {{4, kRoofRow, BubbleType::RandomBubble, kAnimal},
                                                         {5, kRoofRow, BubbleType::RandomBubble, kAnimal},
                                                         {10, kRoofRow}})));
    const Play::BaseGameTarget* goal = Goal();
    ASSERT_EQ(goal->m_maxCollectionCount(), 2);

    ASSERT_TRUE(FireWhere([&](HexPoint cell) { return Pops(cell, CellAt(4, kRoofRow)); }));
    ASSERT_TRUE(StepUntil([] { return AnimalsUnderWay().size() == 2; }, 120));
    EXPECT_EQ(goal->m_targetIsOnGoingNum(), 2);
    // The pops end long before the animals reach the collector; the turret stays shut all the same.
    int framesHeld = 0;
    // The result is tested before the turret, so the frame that brings the win is not held to the
    // closed-turret rule. Without a result the loop stops after 300 frames and the Win check
    // fails.
    while (!HasResult() && framesHeld < 300) {
        ASSERT_FALSE(TurretHand::CanShoot())
            << "a shot while the last animals are under way, frame " << framesHeld;
        StepFrames(1);
        ++framesHeld;
    }
    EXPECT_EQ(CachedComponent<GameState>::Instance()->m_resultType(), GameResultType::Win);
    EXPECT_EQ(goal->m_curCollectionCount(), 2);
    EXPECT_EQ(goal->m_targetIsOnGoingNum(), 0);
    EXPECT_TRUE(goal->m_isTargetAcquired());
    ExpectNoErrors();
}

TEST_F(PlaySceneKinds, AFlyingAnimalCrossesToTheGoalIconAndCountsOnce) {
    ASSERT_TRUE(OpenLevel(Board(TargetType::SaveAnimal, kCarrierUnderPair)));
    // Cleared after the level opens, because the play scene sets it to true. With it false the
    // animal flies to the icon instead of falling.
    RegularRescue()->m_dropAnimalOnRescured = false;
    Play::BaseGameTarget* goal = Goal();
    const engine::Vector3 icon = CachedComponent<Play::GamePlayUIManager>::Instance()->m_targetPosition();

    ASSERT_TRUE(FireWhere([&](HexPoint cell) { return Pops(cell, CellAt(4, kRoofRow)); }));
    ASSERT_TRUE(StepUntil([] { return AnimalsUnderWay().size() == 1; }, 120));
    Play::AttachedAnimalEntity* animal = AnimalsUnderWay().front();
    // A flying animal hangs under the object root, whereas a falling one is placed under the hang
    // root.
    EXPECT_EQ(animal->transform()->parent(), GamePlayScene::m_gameEnv()->m_objectRootTr());
    EXPECT_EQ(animal->transform()->localPosition().z, -51.0f) << "in front of the board";
    const engine::Rigidbody2D* body = animal->GetComponent<engine::Rigidbody2D>();
    // The flight is not driven by physics: the body is kinematic and is left out of the
    // simulation.
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FALSE(body->simulated()) << "flying, it meets nothing on the way";
    // The layer is checked on the renderer's own object, which need not be the animal's root.
    EXPECT_EQ(animal->m_spriteRenderer->gameObject()->layer(), engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(goal->m_targetIsOnGoingNum(), 1);

    engine::Vector3 last = animal->transform()->position();
    for (int frame = 0; animal->IsSpawned() && goal->m_curCollectionCount() == 0; ++frame) {
        ASSERT_LT(frame, 300) << "still flying";
        // Saved before each step, because the animal is no longer spawned once it arrives. The
        // value left after the loop can be one frame short of the icon, hence the tolerance of
        // 0.3.
        last = animal->transform()->position();
        StepFrames(1);
    }
    EXPECT_NEAR(last.x, icon.x, 0.3f);
    EXPECT_NEAR(last.y, icon.y, 0.3f);
    EXPECT_EQ(goal->m_curCollectionCount(), 1);
    EXPECT_EQ(goal->m_targetIsOnGoingNum(), 0);
    EXPECT_FALSE(animal->IsSpawned());
    ASSERT_TRUE(Settles());
    EXPECT_EQ(goal->m_curCollectionCount(), 1);
    ExpectNoErrors();
}

// Restarts while an animal is in flight, then lets it land and checks that the new game's counters
// stay at zero.
TEST_F(PlaySceneKinds, AnAnimalFreedBeforeARestartIsNotCountedInTheNewGame) {
    ASSERT_TRUE(OpenLevel(Board(TargetType::SaveAnimal, kCarrierUnderPair)));
    RegularRescue()->m_dropAnimalOnRescured = false;
    ASSERT_TRUE(FireWhere([&](HexPoint cell) { return Pops(cell, CellAt(4, kRoofRow)); }));
    ASSERT_TRUE(StepUntil([] { return AnimalsUnderWay().size() == 1; }, 120));
    Play::AttachedAnimalEntity* animal = AnimalsUnderWay().front();
    GamePlayScene::m_gameMode()->RestartGame();
    // The wait has to finish before the counters are read, since only a landing after the restart
    // could add a stale animal.
    ASSERT_TRUE(StepUntil([&] { return !animal->IsSpawned(); }, 300)) << "it still lands";
    ASSERT_TRUE(TurnEnds());
    // If the old animal were credited to the new game, this would read 1.
    EXPECT_EQ(Goal()->m_curCollectionCount(), 0) << "the new game's animals are all still on the board";
    EXPECT_EQ(Goal()->m_targetIsOnGoingNum(), 0);
    EXPECT_FALSE(Goal()->m_isTargetAcquired());
    ExpectNoErrors();
}

TEST_F(PlaySceneKinds, AnAnimalThatGetsPastTheCollectorIsCountedAtTheEscapeZone) {
    ASSERT_TRUE(OpenLevel(Board(TargetType::SaveAnimal, kCarrierUnderPair)));
    const Play::BaseGameTarget* goal = Goal();
    ASSERT_TRUE(FireWhere([&](HexPoint cell) { return Pops(cell, CellAt(4, kRoofRow)); }));
    ASSERT_TRUE(StepUntil([] { return AnimalsUnderWay().size() == 1; }, 120));
    // Knocked through under the catch zone, as a fast bounce off a wall might.
    AnimalsUnderWay().front()->transform()->SetPosition({0.0f, -8.0f, 0.0f});

    // The limit is longer than in the collector test, as the animal must first fall on to the
    // escape zone.
    ASSERT_TRUE(StepUntil([goal] { return goal->m_curCollectionCount() == 1; }, 600))
        << "it must not fall for ever";
    EXPECT_EQ(goal->m_targetIsOnGoingNum(), 0);
    EXPECT_TRUE(AnimalsUnderWay().empty());
    // The escape path logs an error by design, so this test looks for that entry and does not call
    // ExpectNoErrors.
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "CollectEscapeBubble"));
    ASSERT_TRUE(Settles());
    EXPECT_EQ(goal->m_curCollectionCount(), 1);
}

TEST_F(PlaySceneKinds, AnAnimalLeftWithoutHoldIsRescuedAndCountsForTheGoal) {
    // The animal hangs from the pair above it; the two carried animals far out keep the level going.
    const HexPoint animal = CellAt(4, 3);
    ASSERT_TRUE(OpenLevel(Board(TargetType::SaveAnimal,
                                {{0, kRoofRow, BubbleType::RandomBubble, BubbleAttrFlagType::AttachedAnimal},
                                 {4, kRoofRow},
                                 {5, kRoofRow},
                                 {10, kRoofRow, BubbleType::RandomBubble, BubbleAttrFlagType::AttachedAnimal},
                                 {4, 3, BubbleType::Grid1AnimalBubble}})));
    const Play::BaseGameTarget* goal = GamePlayScene::m_gameMode()->m_gameTarget();
    ASSERT_NE(goal, nullptr);
    // The board holds three animals but the goal is two, matching the two carried ones. The
    // hanging animal is not part of that number, yet its rescue adds to the collected count.
    ASSERT_EQ(goal->m_maxCollectionCount(), 2);
    ASSERT_TRUE(Occupied(animal));
    EXPECT_NE(MainSprite(animal), nullptr) << "the animal is drawn";

    ASSERT_TRUE(ShootWhere([&](HexPoint cell) { return Pops(cell, CellAt(4, kRoofRow)); }));
    EXPECT_FALSE(Occupied(animal));
    // The count may lag behind the board, so it gets its own wait after the shot has settled.
    ASSERT_TRUE(StepUntil([goal] { return goal->m_curCollectionCount() == 1; }, 240))
        << "the rescued animal reaches the goal counter";
    EXPECT_FALSE(goal->m_isTargetAcquired());

    // The next turn's hang search finds nothing left of it.
    ASSERT_TRUE(ShootWhere([&](HexPoint cell) { return !Touches(cell, CellAt(0, kRoofRow)); }));
    EXPECT_FALSE(logs().Contains(engine::LogLevel::Error, "hang is processed"));
    EXPECT_EQ(goal->m_curCollectionCount(), 1);
    ExpectNoErrors();
}

// Fires at any cell next to the bomb, so the blast rather than a colour match has to explain what
// disappears.
TEST_F(PlaySceneKinds, ABombGoesOffWhenAShotLandsBesideIt) {
    // Single bubbles beside the bomb, which a shot of their colour alone could not pop.
    const HexPoint bomb = CellAt(5, kRoofRow);
    ASSERT_TRUE(OpenLevel(Board(TargetType::Collection, {{0, kRoofRow},
                                                         {1, kRoofRow},
                                                         {4, kRoofRow},
                                                         {5, kRoofRow, BubbleType::SmallBombBubble},
                                                         {6, kRoofRow},
                                                         {10, kRoofRow}})));
    // Sprites are compared by address, so this relies on the loader giving the same object for the
    // same name.
    EXPECT_EQ(MainSprite(bomb), Picture("small_bomb").get());

    ASSERT_TRUE(ShootWhere([&](HexPoint cell) { return Touches(cell, bomb); }));
    EXPECT_FALSE(Occupied(bomb));
    EXPECT_FALSE(Occupied(CellAt(4, kRoofRow))) << "caught in the blast";
    EXPECT_FALSE(Occupied(CellAt(6, kRoofRow))) << "caught in the blast";
    // These cells are two or more columns from the bomb, so they show that the blast stops at its
    // neighbours.
    EXPECT_TRUE(Occupied(CellAt(0, kRoofRow)) && Occupied(CellAt(1, kRoofRow)) &&
                Occupied(CellAt(10, kRoofRow)));
    ExpectNoErrors();
}

TEST_F(PlaySceneKinds, WoodCracksOnceAMatchBesideItAndBurstsOnTheNext) {
    // A pair of the board's colour on each side of the wood; the far bubble keeps the roof covered.
    const HexPoint wood = CellAt(4, kRoofRow);
    ASSERT_TRUE(OpenLevel(Board(TargetType::Collection, {{2, kRoofRow},
                                                         {3, kRoofRow},
                                                         {4, kRoofRow, BubbleType::WoodBubble},
                                                         {5, kRoofRow},
                                                         {6, kRoofRow},
                                                         {10, kRoofRow}})));
    EXPECT_EQ(MainSprite(wood), Picture("wood").get());

    // The shot and the bubble it joins both touch the wood: one match, one crack.
    ASSERT_TRUE(ShootWhere([&](HexPoint cell) { return Pops(cell, CellAt(3, kRoofRow)); }));
    ASSERT_FALSE(Occupied(CellAt(3, kRoofRow)));
    ASSERT_TRUE(Occupied(wood));
    // The count goes up once for the match and not once for each popped neighbour, so two touching
    // bubbles still give 1.
    EXPECT_EQ(At(wood)->m_hitCount, 1);
    EXPECT_EQ(MainSprite(wood), Picture("wood_damaged").get());

    // The right pair supplies the second match. The wood already has one hit, so this one removes
    // it.
    ASSERT_TRUE(ShootWhere([&](HexPoint cell) { return Pops(cell, CellAt(5, kRoofRow)); }));
    EXPECT_FALSE(Occupied(CellAt(5, kRoofRow)));
    EXPECT_FALSE(Occupied(wood));
    EXPECT_TRUE(Occupied(CellAt(10, kRoofRow)));
    ExpectNoErrors();
}

// Gathers the visible bubbles of a real level and compares each main sprite with the one the
// resource gives for its colour.
TEST_F(PlaySceneKinds, RegularBubblesShowTheirColoursSprite) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    const GamePlayResource* resource = CachedComponent<GamePlayResource>::Instance();
    ASSERT_NE(resource, nullptr);
    std::vector<const BubbleEntity*> shown;
    for (auto* node = Level()->m_bubbleLists().First(); node; node = node->Next())
        if (node->Value()->m_bubbleGraphic) shown.push_back(node->Value());
    ASSERT_NE(TurretHand::FrontBubble(), nullptr);
    // The loaded shot is added by hand so that its sprite is tested along with those in the
    // level's list.
    shown.push_back(TurretHand::FrontBubble());
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GT(shown.size(), 10u);
    std::vector<BubbleColor::Color> colors;
    for (const BubbleEntity* bubble : shown) {
        ASSERT_EQ(bubble->m_bubbleType(), BubbleType::RegularBubble);
        const engine::SpriteRenderer* renderer = bubble->m_bubbleGraphic->m_spriteRenderer_1.get();
        ASSERT_NE(renderer, nullptr);
        EXPECT_TRUE(renderer->enabled());
        EXPECT_EQ(renderer->sprite().get(), resource->GetColorSprite(bubble->m_bubbleColor))
            << BubbleColor::ColorToName(bubble->m_bubbleColor).value_or("none");
        // Collects distinct colours only, so the final size is the number of colours in view and
        // not the number of bubbles.
        if (std::ranges::find(colors, bubble->m_bubbleColor) == colors.end())
            colors.push_back(bubble->m_bubbleColor);
    }
    EXPECT_EQ(colors.size(), 3u) << "the level's three colours, each with its own sprite";
    ExpectNoErrors();
}

// Every kind a shipped level places is drawn: a bubble shown without a picture is one the player cannot
// see, and cannot aim at.
class ShippedKinds : public PlaySceneKinds, public testing::WithParamInterface<int> {};

// Walks the level's bubble list and accepts a bubble if either of its two renderers shows a
// picture.
TEST_P(ShippedKinds, EveryShownBubbleHasAPicture) {
    ASSERT_TRUE(OpenLevel(Definition(GetParam())));
    // A renderer counts only if it exists, is enabled and has a sprite; an enabled one without a
    // sprite would draw nothing.
    const auto drawn = [](const engine::SpriteRenderer* renderer) {
        return renderer && renderer->enabled() && renderer->sprite();
    };
    int shown = 0;
    for (auto* node = Level()->m_bubbleLists().First(); node; node = node->Next()) {
        const BubbleEntity* bubble = node->Value();
        const BubbleGraphic* graphic = bubble->m_bubbleGraphic.get();
        // Entities without a graphic are not on show, so they are neither checked nor counted.
        if (!graphic) continue;
        ++shown;
        // A tinted, frozen or clouded bubble shows its attribute's look in place of its own.
        EXPECT_TRUE(drawn(graphic->m_spriteRenderer_1.get()) || drawn(graphic->m_spriteRenderer_2.get()))
            << BubbleType::TypeToName(bubble->m_bubbleType()) << " at " << bubble->m_gridSpace->m_hexPoint();
    }
    // Without this a level in which no bubble had a graphic would pass with nothing checked.
    EXPECT_GT(shown, 0);
    ExpectNoErrors();
}

// Between them these hold every kind the shipped levels place, the windmills and the attributes.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedKinds, testing::Values(20, 29, 32, 38, 39, 40));

}  // namespace
}  // namespace KelvoGame::Bubble
