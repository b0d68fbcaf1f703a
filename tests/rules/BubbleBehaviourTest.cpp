/*
 * Checks how bubbles react to shots, to neighbours being removed and to repaints. Each test adds
 * behaviour components to the controller of a bubble type, spawns bubbles of that type on the
 * board and then triggers them, either by landing a shot through Hit or by calling the bubble
 * extension functions directly. The outcome is read from the bubble's own state, such as its hit
 * count, colour and pending-destroy flag, and from the board cell and the effect queue. Behaviours
 * and default hit counts are set before the bubbles are spawned.
 */
#include <gtest/gtest.h>

#include "TurnTest.h"
#include "board/BubbleEntityGeneratorExtensions.h"
#include "board/BubbleGraphic_DragonShield.h"
#include "core/CachedComponent.h"
#include "engine/render/ImageResources.h"
#include "goals/DragonActorEntity.h"
#include "presentation/SpineEntity.h"
#include "rules/bubblectrl/BubbleCtrl_AnimalOnCreated.h"
#include "rules/bubblectrl/BubbleCtrl_AnimalOnHit.h"
#include "rules/bubblectrl/BubbleCtrl_ColorRemoverOnHit.h"
#include "rules/bubblectrl/BubbleCtrl_DragonHit.h"
#include "rules/bubblectrl/BubbleCtrl_EffectOnHit.h"
#include "rules/bubblectrl/BubbleCtrl_GeneratorBubble.h"
#include "rules/bubblectrl/BubbleCtrl_PaintAnimalBubble.h"
#include "rules/bubblectrl/BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved.h"
#include "rules/bubblectrl/BubbleCtrl_RegularBubble.h"
#include "rules/bubblectrl/BubbleCtrl_RescuedAnimal.h"
#include "rules/bubblectrl/BubbleCtrl_StateListPaint.h"
#include "rules/bubblectrl/BubbleCtrl_TintColor.h"
#include "ui/gameui/SpinAnim.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;
using namespace Play::BubbleCtrl;

// The shared fixture: On equips a bubble type, Hit plays one shot, and Queued looks into the
// turn's effect queue.
class Behaviours : public TurnTest {
protected:
    // The behaviour goes on the type's controller and not on a single bubble, so one call covers
    // the bubbles of that type that a test spawns.
    template <typename T>
    T* On(BubbleType::Type type) {
        return rig->Controller(type)->gameObject()->AddComponent<T>();
    }
    // A shot into the cell, against `struck`, from where it lands.
    BubbleEntity* Hit(int column, int row, BubbleEntity* struck, Color color) {
        // The graphic is moved to the cell before landing, so the shot does not arrive from
        // wherever it was created. One frame then passes, and the cell is read afresh; the result
        // is null if nothing stands there any more.
        BubbleEntity& shot = Shot(BubbleType::RegularBubble, color);
        shot.m_bubbleGraphic->transform()->SetPosition(CellWorld(Cell(column, row)));
        Land(shot, Cell(column, row), struck);
        StepFrames(1);
        return At(column, row);
    }
    bool Queued(const BubbleEntity* bubble) {
        // A std::queue cannot be walked, so a copy is emptied instead and the turn's own queue
        // keeps its entries.
        std::queue<BubbleEntity*> queue = context().m_bubbleEffectQueue;
        for (; !queue.empty(); queue.pop())
            if (queue.front() == bubble) return true;
        return false;
    }
};

// A colour remover's picture spins while it idles, about 135 degrees a second, and stops with its idle;
// another kind's stays still.
TEST_F(Behaviours, TheColourRemoversPictureSpinsWhileItIdles) {
    On<BubbleCtrl_AnimalOnCreated>(BubbleType::ColorRemoverBubble);
    // The regular bubble gets the same behaviour, so its stillness comes from its type and not
    // from a missing component.
    On<BubbleCtrl_AnimalOnCreated>(BubbleType::RegularBubble);
    BubbleEntity* remover = SpawnShown(Cell(4, 0), BubbleType::ColorRemoverBubble, Color::None);
    BubbleEntity* regular = SpawnShown(Cell(5, 0), BubbleType::RegularBubble, Color::Green);
    const auto turn = [](const BubbleEntity* bubble) {
        return bubble->m_bubbleGraphic->m_spriteRenderer_1->transform()->localEulerAngles().z;
    };
    StepFrames(30);
    // Thirty frames are half a second, so about 67.5 degrees. One frame turns the picture 2.25
    // degrees, and the tolerance of 5 allows for about two frames of difference in when the spin
    // starts.
    EXPECT_NEAR(turn(remover), 135.0f * 0.5f, 5.0f);
    EXPECT_FLOAT_EQ(turn(regular), 0.0f);
    EXPECT_EQ(regular->m_bubbleGraphic->m_spriteRenderer_1->gameObject()->GetComponent<GameUI::SpinAnim>(),
              nullptr);

    BubbleEntityExtension::StopIdleAnimation(*remover);
    // The angle is kept on stopping, not reset, and the spin later goes on from it: about 67.5 +
    // 67.5 = 135 degrees, still short of a full turn, so the reading does not wrap.
    const float stopped = turn(remover);
    StepFrames(30);
    EXPECT_FLOAT_EQ(turn(remover), stopped);
    BubbleEntityExtension::PlayIdleAnimation(*remover);
    StepFrames(30);
    EXPECT_NEAR(turn(remover), stopped + 135.0f * 0.5f, 5.0f) << "the same spinner, started again";
}

// An effect bubble with two hit points goes off on the second hit, not the first.
TEST_F(Behaviours, AnEffectBubbleGoesOffWithItsLastHitPoint) {
    On<BubbleCtrl_EffectOnHit>(BubbleType::Award3Bubble);
    // Set before the spawn, because the bubble takes its hit points from the controller when it is
    // made: 2, then 1 after the first shot and 0 after the second.
    rig->Controller(BubbleType::Award3Bubble)->m_defaultHitCount = 2;
    BubbleEntity* award = SpawnShown(Cell(4, 0), BubbleType::Award3Bubble, Color::None);
    // The neighbours and the two shots all differ in colour, so no match forms and only the direct
    // hits on the award count.
    SpawnShown(Cell(5, 0), BubbleType::RegularBubble, Color::Green);
    SpawnShown(Cell(3, 0), BubbleType::RegularBubble, Color::Blue);
    StepFrames(1);

    Hit(4, -1, award, Color::Yellow);
    EXPECT_EQ(award->m_hitCount, 1);
    EXPECT_FALSE(award->m_isPendingDestroy);
    Hit(3, -1, award, Color::Red);
    EXPECT_EQ(award->m_hitCount, 0);
    EXPECT_TRUE(award->m_isPendingDestroy);
    // The effect also records what set it off, here a direct hit by a shot.
    EXPECT_EQ(award->m_effectTriggerSourceType, BubbleEffectTriggerSourceType::HitByShootingBubble);
}

// Only a regular shot wears the colour remover down; the one that finishes it names the colour.
TEST_F(Behaviours, TheColourRemoverTakesTheColourOfTheRegularShotThatFinishesIt) {
    On<BubbleCtrl_ColorRemoverOnHit>(BubbleType::ColorRemoverBubble);
    BubbleEntity* remover = SpawnShown(Cell(4, 0), BubbleType::ColorRemoverBubble, Color::None);
    SpawnShown(Cell(5, 0), BubbleType::RegularBubble, Color::Green);
    StepFrames(1);

    // An entity owned by the test and filled in by the controller; it never stands on the board.
    // Passing it straight to the hit function tries the reaction without a landing.
    BubbleEntity fire;
    rig->Controller(BubbleType::FireBubble)->CreateBubbleEntity(fire, Color::Blue, BubbleAttrFlagType::None);
    BubbleEntityExtension::OnHitByPlayerBubble(*remover, fire);
    EXPECT_EQ(remover->m_hitCount, 1) << "a fire shot does not count";
    BubbleEntity* shot = Hit(4, -1, remover, Color::Yellow);
    ASSERT_NE(shot, nullptr);
    // The remover had one hit point left, so this shot is the finishing one. Its yellow is stored
    // as the target colour, although the bubble next to the remover is green.
    EXPECT_EQ(remover->m_starTargetBubbleColor, Color::Yellow);
    EXPECT_TRUE(remover->m_isPendingDestroy);
}

// Wood loses one hit point per match beside it, however many of the group touch it; with the last it
// bursts and goes a frame later.
TEST_F(Behaviours, WoodLosesOneHitPointPerMatchBesideIt) {
    On<BubbleCtrl_ReduceHitPointOnNeighborBubbleRemoved>(BubbleType::WoodBubble);
    // Two hit points, one for each of the two matches below.
    rig->Controller(BubbleType::WoodBubble)->m_defaultHitCount = 2;
    BubbleEntity* wood = SpawnShown(Cell(2, 0), BubbleType::WoodBubble, Color::None);
    SpawnShown(Cell(1, 0), BubbleType::RegularBubble, Color::Red);
    BubbleEntity* red = SpawnShown(Cell(1, -1), BubbleType::RegularBubble, Color::Red);
    SpawnShown(Cell(3, 0), BubbleType::RegularBubble, Color::Blue);
    SpawnShown(Cell(4, 0), BubbleType::RegularBubble, Color::Blue);
    StepFrames(1);
    Settle();

    // The shot joins the reds at (1, 0) and (1, -1) into a group of three.
    Hit(2, -1, red, Color::Red);  // all three of the group touch the wood
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(1, 0), nullptr) << "the reds popped";
    EXPECT_EQ(wood->m_hitCount, 1);
    // Three neighbours went, but they belong to one match, which is recorded once; the wood
    // therefore drops from 2 to 1 and survives.
    EXPECT_EQ(wood->m_recordedMatchSequenceIdList.size(), 1u);

    // The first match left (2, -1) empty, so the second shot can use the same cell. There it
    // touches both the wood and the blue pair, and the new match takes the count from 1 to 0.
    Hit(2, -1, At(3, 0), Color::Blue);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(wood->m_isDestroyed) << "the second match took its last hit point";
    EXPECT_EQ(At(2, 0), nullptr);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// One neighbour removed beside a blue tinted bubble, and the colour the tinted bubble should have
// afterwards.
struct TintCase {
    const char* name;
    BubbleType::Type neighbour;
    Color neighbourColor;
    Color after;  // None: still tinted
};

// Keeps the helpers of Behaviours and adds only the parameter, since that fixture is already a
// gtest test.
class Tint : public Behaviours, public testing::WithParamInterface<TintCase> {};

TEST_P(Tint, ATintedBubbleTakesTheColourOfAPoppedRegularNeighbour) {
    // Both behaviours sit on the same controller: the tint works on a regular bubble, not on a
    // type of its own.
    On<BubbleCtrl_RegularBubble>(BubbleType::RegularBubble);
    On<BubbleCtrl_TintColor>(BubbleType::RegularBubble);
    // Blue is the colour stored beneath the tint. It is not shown, but it has to be unchanged when
    // the neighbour gives no colour.
    BubbleEntity* tinted =
        SpawnShown(Cell(0, 0), BubbleType::RegularBubble, Color::Blue, BubbleAttrFlagType::Tint);
    BubbleEntity* neighbour = SpawnShown(Cell(1, 0), GetParam().neighbour, GetParam().neighbourColor);
    StepFrames(1);
    EXPECT_FALSE(tinted->m_bubbleGraphic->m_spriteRenderer_1->enabled()) << "no sprite of its own";

    // Called directly, so the neighbour does not have to pop in a match first, and the wood and
    // colourless cases can be tried in the same way.
    BubbleEntityExtension::OnRemoveNeighborBubble(*tinted, *neighbour);
    const bool recoloured = GetParam().after != Color::None;
    // Three things change together or not at all: the tint flag goes, the colour is taken over and
    // the sprite is switched on.
    EXPECT_EQ(tinted->HasAttr(BubbleAttrFlagType::Tint), !recoloured) << GetParam().name;
    EXPECT_EQ(tinted->m_bubbleColor, recoloured ? GetParam().after : Color::Blue) << GetParam().name;
    EXPECT_EQ(tinted->m_bubbleGraphic->m_spriteRenderer_1->enabled(), recoloured) << GetParam().name;
}

// The wood is red as well, so that row shows that the neighbour's type matters; the colourless row
// shows that a regular neighbour still needs a colour to give.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tint,
    testing::Values(TintCase{"red regular", BubbleType::RegularBubble, Color::Red, Color::Red},
                    TintCase{"wood", BubbleType::WoodBubble, Color::Red, Color::None},
                    TintCase{"colourless", BubbleType::RegularBubble, Color::None, Color::None}));

// The sprite by hit points: one (or none) shows the first, more than there are sprites the last.
TEST_F(Behaviours, StateListShowsTheSpriteOfItsHitPoints) {
    // The states are listed from the fewest hit points to the most, so their order here decides
    // which picture stands for which count.
    auto* painter = On<BubbleCtrl_StateListPaint>(BubbleType::BrickBubble);
    for (const char* name : {"Sprites/Bubbles/ice", "Sprites/Bubbles/cloud", "Sprites/Bubbles/shield"})
        painter->m_states.push_back(engine::ImageResources::LoadSprite(name));
    BubbleEntity* brick = SpawnShown(Cell(4, 0), BubbleType::BrickBubble, Color::None);
    StepFrames(1);
    // With three sprites the index is the hit points less one, held between 0 and 2: 0 and 1 give
    // 0, 2 gives 1, 3 gives 2, and 5 would give 4 but stays at 2.
    const struct {
        int hitPoints;
        std::size_t sprite;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 2}};
    for (const auto& c : cases) {
        // The count is written directly, with no hit to trigger a repaint, so the bubble is
        // painted by hand before its sprite is read.
        brick->m_hitCount = c.hitPoints;
        BubbleEntityExtension::PaintBubble(*brick);
        EXPECT_EQ(brick->m_bubbleGraphic->m_spriteRenderer_1->sprite(), painter->m_states[c.sprite])
            << c.hitPoints << " hit points";
    }
}

TEST_F(Behaviours, AGeneratorStepsThroughItsThreeStatesAndBack) {
    On<BubbleCtrl_GeneratorBubble>(BubbleType::GeneratorBubble);
    BubbleEntity* generator = SpawnShown(Cell(4, 0), BubbleType::GeneratorBubble, Color::None);
    using State = BubbleEntity::GeneratorState;
    std::vector<State> states;
    for (int step = 0; step < 3; ++step) {
        BubbleEntityGeneratorExtensions::GeneratorGoToNextState(*generator);
        states.push_back(generator->m_generatorState);
    }
    // The list holds the state after each step; its third entry shows that State3 leads back to
    // State1 instead of running past the end.
    EXPECT_EQ(states, (std::vector<State>{State::State2, State::State3, State::State1}));
}

// A shield hit by its own colour breaks and its dragon leaves; another colour only recolours it from the
// bag; a shield whose dragon has gone ignores hits.
TEST_F(Behaviours, ADragonShieldBreaksOnlyUnderItsOwnColour) {
    On<BubbleCtrl_DragonHit>(BubbleType::DragonShieldBubble);
    rig->level->m_randomColorManager().GetMappedColor(Color::Yellow);
    CachedComponent<Play::BubbleShooterManager>::Instance()->ResetAmmoProbabilityFromUsedColor();
    List<Color> bag;
    CachedComponent<Play::BubbleShooterManager>::Instance()->GetPossibleColor(bag);
    // The bag's first colour is read further down, so an empty bag has to end the test here.
    ASSERT_FALSE(bag.empty());
    // Finds the first colour from Red upwards that the bag lacks: if the bag held colours 1 and 2,
    // this would stop at 3.
    Color outside = Color::Red;
    while (std::ranges::count(bag, outside) > 0)
        outside = static_cast<Color>(outside + 1);
    BubbleEntity* shield = SpawnShown(Cell(4, 0), BubbleType::DragonShieldBubble, outside);
    StepFrames(1);
    // Only the shield's own kind of graphic can carry a dragon, so the cast has to succeed before
    // one is added.
    auto* graphic = dynamic_cast<BubbleGraphic_DragonShield*>(shield->m_bubbleGraphic.get());
    ASSERT_NE(graphic, nullptr);
    auto* dragon = engine::GameObject::Create("Dragon")->AddComponent<Play::DragonActorEntity>();
    graphic->AddDragon(dragon);

    BubbleEntity other;
    rig->Controller(BubbleType::RegularBubble)
        ->CreateBubbleEntity(other, bag.front(), BubbleAttrFlagType::None);
    // Whatever colour the shield has, the shot gets a different one: the outside colour if the
    // shield matches the bag's first, otherwise that first colour.
    other.m_bubbleColor = shield->m_bubbleColor == bag.front() ? outside : bag.front();
    BubbleEntityExtension::OnHitByPlayerBubble(*shield, other);
    EXPECT_FALSE(shield->m_isPendingDestroy);
    // The shield was spawned in a colour the bag lacks, so finding its colour in the bag shows
    // that the hit repainted it.
    EXPECT_GT(std::ranges::count(bag, shield->m_bubbleColor), 0) << "a colour of the bag";

    // Copies the colour the shield has now, after the first hit, not the one it was spawned with.
    other.m_bubbleColor = shield->m_bubbleColor;
    BubbleEntityExtension::OnHitByPlayerBubble(*shield, other);
    EXPECT_TRUE(shield->m_isPendingDestroy);
    // No frame has passed since the hit, so the shield is still waiting in the queue for its
    // effect to run.
    EXPECT_TRUE(Queued(shield));
    EXPECT_EQ(graphic->m_dragon(), nullptr) << "the dragon left";
}

// An animal's actor is made once per graphic; a fire shot rescues the animal, which takes its bubble over
// (the effect leaves it alone) and runs off with its actor, given back to its pool on arrival.
TEST_F(Behaviours, AFireShotRescuesTheAnimalWhichRunsOffWithItsActor) {
    // Three behaviours share the work on one controller: painting makes the actor, the hit decides
    // on the rescue, and the last one handles the animal once rescued. The actor's template name
    // is set before the spawn, because the first painting already needs it.
    auto* painter = On<BubbleCtrl_PaintAnimalBubble>(BubbleType::Grid1AnimalBubble);
    painter->m_spineName = TemplateName::SpineMouse;
    On<BubbleCtrl_AnimalOnHit>(BubbleType::Grid1AnimalBubble);
    On<BubbleCtrl_RescuedAnimal>(BubbleType::Grid1AnimalBubble);
    BubbleEntity* animal = SpawnShown(Cell(4, 0), BubbleType::Grid1AnimalBubble, Color::None);
    StepFrames(1);
    BubbleGraphic* graphic = animal->m_bubbleGraphic.get();
    ASSERT_NE(graphic, nullptr);
    // Kept as a plain pointer, because the actor is followed after the bubble has left the board.
    Play::SpineEntity* actor = graphic->m_spineEntity.get();
    ASSERT_NE(actor, nullptr);
    BubbleEntityExtension::PaintBubble(*animal);
    EXPECT_EQ(graphic->m_spineEntity.get(), actor) << "a repaint keeps the one actor";

    BubbleEntity regular;
    rig->Controller(BubbleType::RegularBubble)
        ->CreateBubbleEntity(regular, Color::Red, BubbleAttrFlagType::None);
    // The regular shot comes first, while the animal is still there, so the fire shot below meets
    // an untouched bubble.
    BubbleEntityExtension::OnHitByPlayerBubble(*animal, regular);
    EXPECT_FALSE(animal->m_isPendingDestroy) << "only fire rescues an animal";

    BubbleEntity fire;
    rig->Controller(BubbleType::FireBubble)->CreateBubbleEntity(fire, Color::None, BubbleAttrFlagType::None);
    BubbleEntityExtension::OnHitByPlayerBubble(*animal, fire);
    // True straight after the hit, with no frame stepped: the rescue removes the bubble itself and
    // does not wait for a queued effect.
    EXPECT_TRUE(animal->m_isDestroyed);
    EXPECT_EQ(At(4, 0), nullptr);
    EXPECT_TRUE(actor->IsSpawned()) << "handed over to the run, not despawned with the graphic";
    // The run has at most 60 frames, one second, to reach its end.
    EXPECT_TRUE(StepUntil([&] { return !actor->IsSpawned(); }, 60)) << "given back on arrival";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
