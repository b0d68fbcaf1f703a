#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "TurnTest.h"
#include "app/audio/MainAudioListener.h"
#include "board/BubbleAnchor.h"
#include "board/GridSpaceContainer.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/GameEvent.h"
#include "core/event/play/OnGameStartEvent.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "presentation/PointForceEntity.h"
#include "rules/GhostAnimation.h"
#include "rules/bubblectrl/BubbleCtrl_AbsorbBubble.h"
#include "rules/bubblectrl/BubbleCtrl_EffectOnHit.h"
#include "rules/bubblectrl/BubbleCtrl_GeneratorBubble.h"
#include "rules/bubblectrl/BubbleCtrl_SaveGhost.h"
#include "rules/handler/ComboHandler.h"
#include "rules/logic/LogicManager.h"

namespace KelvoGame::Bubble {
namespace {

using Color = BubbleColor::Color;
using Result = Play::PlayerBubbleMatchResult;

// What the combo handler tells the game: combo changes, super-mode changes and move results, in order.
struct MoveLog {
    std::vector<std::pair<int, int>> combos;
    std::vector<std::tuple<bool, bool, int>> supers;
    std::vector<std::pair<BubbleEntity*, Result>> results;

    void OnCombo(int oldCount, int newCount) { combos.emplace_back(oldCount, newCount); }
    void OnSuper(bool isSuper, bool wasSuper, int count) { supers.emplace_back(isSuper, wasSuper, count); }
    void OnResult(BubbleEntity* bubble, Result result) { results.emplace_back(bubble, result); }
};

class PerMove : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        GameEvent::m_onComboChangedEvent.Subscribe(&moves, &MoveLog::OnCombo);
        GameEvent::m_onSuperModeEvent.Subscribe(&moves, &MoveLog::OnSuper);
        GameEvent::m_onPlayerBubbleMatchWithResultEvent.Subscribe(&moves, &MoveLog::OnResult);
    }
    void TearDown() override {
        GameEvent::m_onComboChangedEvent.Unsubscribe(&moves, &MoveLog::OnCombo);
        GameEvent::m_onSuperModeEvent.Unsubscribe(&moves, &MoveLog::OnSuper);
        GameEvent::m_onPlayerBubbleMatchWithResultEvent.Unsubscribe(&moves, &MoveLog::OnResult);
        TurnTest::TearDown();
    }

    // The roof row, one colour per cell from column 0.
    void Roof(std::initializer_list<Color> colors) {
        int column = 0;
        for (Color color : colors) {
            if (color != Color::None) SpawnShown(Cell(column, 0), BubbleType::RegularBubble, color);
            ++column;
        }
        StepFrames(1);
        Settle();
    }
    // A regular shot into the cell under the roof cell `column`, played to a settled board.
    BubbleEntity* Move(int column, Color color) {
        BubbleEntity* shot = ShootInto(column, -1, At(column, 0), color);
        EXPECT_TRUE(Settle());
        return shot;
    }
    template <typename T>
    T* Behaviour(BubbleType::Type type) {
        return rig->Controller(type)->gameObject()->AddComponent<T>();
    }

    MoveLog moves;
};

// --- Combo ------------------------------------------------------------------------------------------

// Every success carries its count twice; super mode starts with the third, counts on with the fourth,
// and one miss ends both.
TEST_F(PerMove, ThreeMatchesStartSuperModeAndAMissEndsIt) {
    Roof({Color::Red, Color::Red, Color::Blue, Color::Blue, Color::Yellow, Color::Yellow, Color::Green,
          Color::Green, Color::Purple, Color::Purple});
    for (auto [column, color] : {std::pair{0, Color::Red}, std::pair{2, Color::Blue},
                                 std::pair{4, Color::Yellow}, std::pair{6, Color::Green}})
        Move(column, color);
    BubbleEntity* miss = Move(8, Color::Red);

    EXPECT_EQ(moves.combos, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {4, 0}}));
    EXPECT_EQ(moves.supers, (std::vector<std::tuple<bool, bool, int>>{
                                {true, false, 1}, {true, true, 2}, {false, true, 0}}));
    ASSERT_EQ(moves.results.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(moves.results[i].second, Result::Match) << "move " << i;
    EXPECT_EQ(moves.results[4], std::pair(miss, Result::Miss));
    EXPECT_FALSE(combo->m_isSuperMode());
    EXPECT_EQ(combo->m_superModeCount(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

TEST_F(PerMove, AGameStartClearsTheRunWithoutEvents) {
    combo->AddCombo();
    combo->AddCombo();
    combo->AddCombo();
    moves = {};
    CurrentEventManager::Publish(Play::Event::OnGameStartEvent{true});
    EXPECT_EQ(combo->m_comboCount(), 0);
    EXPECT_FALSE(combo->m_isSuperMode());
    EXPECT_TRUE(moves.combos.empty() && moves.supers.empty());
}

// The match sound grows with the number of bubbles the move matched.
TEST_F(PerMove, TheMatchSoundGrowsWithTheMatch) {
    auto* backend =
        dynamic_cast<engine::NullAudioBackend*>(&world().GetSystem<engine::AudioSystem>()->backend());
    ASSERT_NE(backend, nullptr);
    engine::GameObject* listener = engine::GameObject::Create("Main Camera");
    listener->AddComponent<engine::AudioListener>();
    listener->AddComponent<Audio::MainAudioListener>();
    StepFrames(1);
    const struct {
        int matched;
        const char* sound;
    } cases[] = {{0, "Sfx_Match_Fail"},           {1, "Sfx_Match_Success_Few"},
                 {4, "Sfx_Match_Success_Few"},    {5, "Sfx_Match_Success_Medium"},
                 {7, "Sfx_Match_Success_Medium"}, {8, "Sfx_Match_Success_Large"}};
    for (const auto& c : cases) {
        backend->ClearCalls();
        Play::ComboHandler::PlayMatchSound(c.matched);
        ASSERT_EQ(backend->PlayedSounds().size(), 1u) << c.matched;
        EXPECT_NE(backend->PlayedSounds().front().find(c.sound), std::string::npos)
            << c.matched << " matched: " << backend->PlayedSounds().front();
    }
}

// A special shot neither adds to the run nor breaks it; a regular shot that sets a bomb off is a success
// although it matched nothing, and the board's after-a-miss rules stay still.
TEST_F(PerMove, SpecialShotKeepsTheRunAndAShotSettingOffABombExtendsIt) {
    Behaviour<Play::BubbleCtrl::BubbleCtrl_EffectOnHit>(BubbleType::SmallBombBubble);
    SpawnShown(Cell(0, 0), BubbleType::RegularBubble, Color::Blue, BubbleAttrFlagType::Ice);
    BubbleEntity* plain = SpawnShown(Cell(1, 0), BubbleType::RegularBubble, Color::Blue);
    BubbleEntity* bomb = SpawnShown(Cell(4, 0), BubbleType::SmallBombBubble, Color::None);
    SpawnShown(Cell(5, 0), BubbleType::RegularBubble, Color::Green);
    StepFrames(1);
    Settle();
    combo->SetCombo(2);
    moves = {};

    Land(Shot(BubbleType::SmallBombBubble, Color::None), Cell(5, -1), At(5, 0));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(combo->m_comboCount(), 2);
    ASSERT_EQ(moves.results.size(), 1u);
    EXPECT_EQ(moves.results[0].second, Result::TriggerEffect);

    BubbleEntity* shot = ShootInto(4, -1, bomb, Color::Yellow);
    StepFrames(1);
    EXPECT_TRUE(bomb->m_isPendingDestroy) << "its one hit point is gone: queued as an effect";
    EXPECT_EQ(combo->m_comboCount(), 3);
    EXPECT_TRUE(combo->m_isSuperMode());
    EXPECT_EQ(moves.results.back(), std::pair(shot, Result::TriggerEffect));
    StepFrames(1);  // the bomb goes off
    EXPECT_FALSE(plain->HasAttr(BubbleAttrFlagType::Ice)) << "not a missed move";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// A black hole swallows the shot: the move is a miss with no bubble. The third shot takes its last hit
// point and stays on the board; the black hole goes.
TEST_F(PerMove, ShotsSwallowedByABlackHoleAreMissesUntilItGoes) {
    Behaviour<Play::BubbleCtrl::BubbleCtrl_AbsorbBubble>(BubbleType::BlackHoleBubble);
    rig->Controller(BubbleType::BlackHoleBubble)->m_defaultHitCount = 3;
    BubbleEntity* hole = SpawnShown(Cell(4, 0), BubbleType::BlackHoleBubble, Color::None);
    SpawnShown(Cell(5, 0), BubbleType::RegularBubble, Color::Green);
    StepFrames(1);
    Settle();
    combo->SetCombo(1);
    moves = {};

    for (int shot = 0; shot < 2; ++shot) {
        ShootInto(4, -1, hole, Color::Yellow);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(At(4, -1), nullptr) << "shot " << shot << " is swallowed";
        EXPECT_EQ(hole->m_hitCount, 2 - shot);
    }
    BubbleEntity* last = ShootInto(4, -1, hole, Color::Yellow);
    ASSERT_TRUE(Settle());
    StepFrames(100);  // the swallowed shots finish their spiral
    EXPECT_EQ(At(4, 0), nullptr) << "the black hole is gone";
    EXPECT_EQ(At(4, -1), last) << "the last shot stays";
    EXPECT_EQ(OnBoard(), 2);
    EXPECT_EQ(RecordsOut(), 2) << "the swallowed shots are destroyed";
    ASSERT_EQ(moves.results.size(), 3u);
    EXPECT_EQ(moves.results[0], std::pair(static_cast<BubbleEntity*>(nullptr), Result::Miss));
    EXPECT_EQ(moves.results[1], std::pair(static_cast<BubbleEntity*>(nullptr), Result::Miss));
    EXPECT_EQ(moves.combos.front(), std::pair(1, 0));
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// As the black hole swallows a shot, the bubbles round it lean in towards it for a moment and spring
// back to their cells; one out of reach does not move.
TEST_F(PerMove, ABlackHoleSwallowingAShotDrawsItsNeighboursInForAMoment) {
    Behaviour<Play::BubbleCtrl::BubbleCtrl_AbsorbBubble>(BubbleType::BlackHoleBubble);
    rig->Controller(BubbleType::BlackHoleBubble)->m_defaultHitCount = 3;
    BubbleEntity* hole = SpawnShown(Cell(4, 0), BubbleType::BlackHoleBubble, Color::None);
    BubbleEntity* near = SpawnShown(Cell(5, 0), BubbleType::RegularBubble, Color::Green);
    BubbleEntity* far = SpawnShown(Cell(9, 0), BubbleType::RegularBubble, Color::Green);
    StepFrames(1);
    Settle();
    const auto lean = [](const BubbleEntity* bubble) {
        const GridSpaceContainer* cell = bubble->m_gridSpaceUI();
        const engine::Vector3 local = cell->transform()->localPosition();
        return engine::Vector2{local.x, local.y} - cell->m_visualPosition();
    };
    const engine::Vector3 from = rig->level->CubicToWorldPosition(Cell(5, 0));
    const engine::Vector3 to = rig->level->CubicToWorldPosition(Cell(4, 0));
    const engine::Vector2 towardsTheHole{to.x - from.x, to.y - from.y};

    ShootInto(4, -1, hole, Color::Yellow);
    float most = 0.0f;
    float mostFar = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames(1);
        most = std::max(most, engine::Vector2::Dot(lean(near), towardsTheHole.normalized()));
        mostFar = std::max(mostFar, lean(far).magnitude());
    }
    EXPECT_GT(most, 0.005f) << "the neighbour leant in";
    EXPECT_LT(mostFar, 1e-4f) << "out of reach";
    ASSERT_TRUE(Settle());
    StepFrames(90);
    EXPECT_LT(lean(near).magnitude(), 0.005f) << "back in its cell";
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Play::PointForceEntity>().empty()) << "the pull is over";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// --- Punishment -------------------------------------------------------------------------------------

struct PunishmentCase {
    const char* name;
    BubbleAttrFlagType shot;
    std::vector<int> volleys;
    bool shieldLeft;
};

struct VolleyLog {
    std::vector<int> volleys;
    void OnPunishment(int count) { volleys.push_back(count); }
};

class Punishment : public PerMove, public testing::WithParamInterface<PunishmentCase> {};

TEST_P(Punishment, ThreeShotsPerPunishmentBubbleUnlessTheShotIsShielded) {
    for (int column = 0; column < 3; ++column)
        SpawnShown(Cell(column, 0), BubbleType::RegularBubble, Color::Red, BubbleAttrFlagType::Punishment);
    StepFrames(1);
    Settle();
    VolleyLog log;
    context().m_onBubblePunishmentEvent.Subscribe(&log, &VolleyLog::OnPunishment);
    Land(Shot(BubbleType::RegularBubble, Color::Red, GetParam().shot), Cell(0, -1), At(0, 0));
    BubbleEntity* shot = At(0, -1);
    ASSERT_NE(shot, nullptr);
    StepFrames(1);
    EXPECT_EQ(log.volleys, GetParam().volleys) << GetParam().name;
    EXPECT_EQ(shot->HasAttr(BubbleAttrFlagType::Shield), GetParam().shieldLeft) << GetParam().name;
    context().m_onBubblePunishmentEvent.Unsubscribe(&log, &VolleyLog::OnPunishment);
}

INSTANTIATE_TEST_SUITE_P(Cases, Punishment,
                         testing::Values(PunishmentCase{"plain shot", BubbleAttrFlagType::None, {9}, false},
                                         PunishmentCase{
                                             "shielded shot", BubbleAttrFlagType::Shield, {}, false}));

// --- Ice --------------------------------------------------------------------------------------------

int IceOnBoard(const BubbleTracker& tracker) {
    return tracker.m_iceBubbleList().Count();
}

// A miss freezes exactly one plain regular bubble next to the ice, however many ice bubbles there are,
// and never the shot itself; a match freezes nothing, and its pop thaws the ice beside the group.
TEST_F(PerMove, AMissSpreadsTheIceByOneBubbleAndAPopThawsIt) {
    SpawnShown(Cell(0, 0), BubbleType::RegularBubble, Color::Blue, BubbleAttrFlagType::Ice);
    SpawnShown(Cell(2, 0), BubbleType::RegularBubble, Color::Blue, BubbleAttrFlagType::Ice);
    SpawnShown(Cell(1, 0), BubbleType::RegularBubble, Color::Blue);
    SpawnShown(Cell(3, 0), BubbleType::RegularBubble, Color::Green);
    StepFrames(1);
    Settle();

    BubbleEntity* shot = Move(0, Color::Yellow);
    EXPECT_EQ(IceOnBoard(*rig->tracker), 3);
    EXPECT_FALSE(shot->HasAttr(BubbleAttrFlagType::Ice)) << "the shot of the move never freezes";

    SpawnShown(Cell(6, 0), BubbleType::RegularBubble, Color::Red);
    SpawnShown(Cell(7, 0), BubbleType::RegularBubble, Color::Red);
    BubbleEntity* beside =
        SpawnShown(Cell(8, 0), BubbleType::RegularBubble, Color::Blue, BubbleAttrFlagType::Ice);
    StepFrames(1);
    Move(6, Color::Red);
    EXPECT_EQ(At(7, 0), nullptr) << "the reds popped";
    EXPECT_FALSE(beside->HasAttr(BubbleAttrFlagType::Ice)) << "thawed by the pop beside it";
    EXPECT_EQ(IceOnBoard(*rig->tracker), 3) << "a match spreads no ice";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// --- Generators -------------------------------------------------------------------------------------

class BagTest : public PerMove {
protected:
    void SetUp() override {
        PerMove::SetUp();
        rig->level->m_randomColorManager().GetMappedColor(Color::Yellow);
        CachedComponent<Play::BubbleShooterManager>::Instance()->ResetAmmoProbabilityFromUsedColor();
        List<Color> bag;
        CachedComponent<Play::BubbleShooterManager>::Instance()->GetPossibleColor(bag);
        bagColors.assign(bag.begin(), bag.end());
        for (int c = Color::Red; c <= Color::Pink; ++c)
            if (std::ranges::count(bagColors, static_cast<Color>(c)) == 0)
                others.push_back(static_cast<Color>(c));
    }
    bool InBag(Color color) const { return std::ranges::count(bagColors, color) > 0; }

    // Shots stacked down from the roof cell of `column`, in colours that neither match each other nor
    // anything the bag makes: every one a miss.
    BubbleEntity* MissUnder(int column, int depth) {
        BubbleEntity* shot =
            ShootInto(column, -depth, At(column, 1 - depth), others[static_cast<std::size_t>(depth) % 3]);
        EXPECT_TRUE(Settle());
        return shot;
    }

    std::vector<Color> bagColors;
    std::vector<Color> others;  // colours the bag does not hold
};

// A generator steps 1, 2, 3, 1 on each miss and fills up to three empty shown cells with bag colours on
// each step into its third state: the second miss, then every third.
TEST_F(BagTest, AGeneratorFillsCellsOnTheSecondMissAndEveryThirdAfter) {
    Behaviour<Play::BubbleCtrl::BubbleCtrl_GeneratorBubble>(BubbleType::GeneratorBubble);
    rig->Controller(BubbleType::GeneratorBubble)->m_recordVisibleBubble = true;
    BubbleEntity* generator = SpawnShown(Cell(5, 0), BubbleType::GeneratorBubble, Color::None);
    SpawnShown(Cell(0, 0), BubbleType::RegularBubble, others[3]);
    StepFrames(1);
    Settle();

    std::vector<int> filledOn;
    int generated = 0;
    for (int move = 1; move <= 8; ++move) {
        const int before = OnBoard();
        ASSERT_NE(MissUnder(0, move), nullptr) << move;
        const int added = OnBoard() - before - 1;
        if (added > 0) filledOn.push_back(move);
        EXPECT_LE(added, 3) << move;
        generated += added;
    }
    EXPECT_EQ(filledOn, (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(generator->m_generatorState, BubbleEntity::GeneratorState::State3);
    int plainOfTheBag = 0;
    for (auto* node = rig->level->m_bubbleLists().First(); node; node = node->Next())
        plainOfTheBag += InBag(node->Value()->m_bubbleColor) && node->Value()->m_attr == 0 ? 1 : 0;
    EXPECT_EQ(plainOfTheBag, generated) << "every new bubble is a plain one of a bag colour";
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// --- Chameleons -------------------------------------------------------------------------------------

// After a miss every shown chameleon takes a colour of the bag; after a match it keeps its colour.
TEST_F(BagTest, ChameleonsTakeABagColourAfterAMissOnly) {
    rig->Controller(BubbleType::ChameleonBubble)->m_recordVisibleBubble = true;
    BubbleEntity* chameleon = SpawnShown(Cell(5, 0), BubbleType::ChameleonBubble, others[0]);
    SpawnShown(Cell(0, 0), BubbleType::RegularBubble, others[1]);
    SpawnShown(Cell(1, 0), BubbleType::RegularBubble, others[1]);
    StepFrames(1);
    Settle();

    Move(0, others[1]);
    EXPECT_EQ(chameleon->m_bubbleColor, others[0]) << "a match leaves it";
    MissUnder(5, 1);
    EXPECT_TRUE(InBag(chameleon->m_bubbleColor)) << chameleon->m_bubbleColor;
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// --- Windmills --------------------------------------------------------------------------------------

class Windmill : public PerMove {
protected:
    void SetUp() override {
        PerMove::SetUp();
        SpawnShown(Cell(0, 0), BubbleType::RegularBubble, Color::Blue);
        SpawnShown(Cell(10, 0), BubbleType::RegularBubble, Color::Blue);
        const HexPoint centre = Cell(5, -1);
        head = SpawnShown(centre, BubbleType::WindMillBubble, Color::None);
        const Color colors[] = {Color::Red,  Color::Blue,   Color::Green,
                                Color::None, Color::Purple, Color::Orange};
        for (int i = 0; i < HexPoint::DirectionCount; ++i) {
            const HexPoint point = centre + HexPoint::MainDirections[static_cast<std::size_t>(i)];
            head->m_chainPoint.push_back(point);
            ring.push_back(
                colors[i] == Color::None ? nullptr : SpawnShown(point, BubbleType::RegularBubble, colors[i]));
        }
        StepFrames(1);
        Settle();
    }
    // What each chain point holds now.
    std::vector<BubbleEntity*> Ring() const {
        std::vector<BubbleEntity*> now;
        for (HexPoint point : head->m_chainPoint)
            now.push_back(BubbleGridSpaceExtension::GetBubbleEntity(LevelData::Instance().GetItem(point)));
        return now;
    }
    // The starting ring turned by `steps` points along the chain.
    std::vector<BubbleEntity*> Turned(int steps) const {
        std::vector<BubbleEntity*> turned = ring;
        std::ranges::rotate(turned, turned.end() - steps);
        return turned;
    }
    bool Idle() const {
        const GridSpaceContainer* cell = head->m_gridSpaceUI();
        return !head->m_isWindmillMoving && head->m_windmillMoveCount == 0 && cell &&
               cell->transform()->localRotation() == engine::Quaternion::identity();
    }

    BubbleEntity* head = nullptr;
    std::vector<BubbleEntity*> ring;  // from chain point 0; none for the empty point
};

// A regular shot, matched or not, turns the ring one point, empty places too; the board's store keeps
// the old ring until the slide has shown; a special shot leaves the windmill still.
TEST_F(Windmill, ARegularShotTurnsTheRingOnePointAfterTheSlide) {
    BubbleEntity& bomb = Shot(BubbleType::SmallBombBubble, Color::None);
    bomb.m_bubbleGraphic->transform()->SetPosition(CellWorld(Cell(9, -1)));  // it goes off where it lands
    Land(bomb, Cell(9, -1), At(10, 0));
    StepFrames(2);
    EXPECT_FALSE(head->m_isWindmillMoving) << "a special shot";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Ring(), ring);

    ShootInto(0, -1, At(0, 0), Color::Yellow);
    StepFrames(2);
    EXPECT_TRUE(head->m_isWindmillMoving);
    StepFrames(30);
    EXPECT_EQ(Ring(), ring) << "mid-slide the store is as it was";
    ASSERT_TRUE(StepUntil([this] { return Idle(); }, 60));
    EXPECT_EQ(Ring(), Turned(1));
    for (std::size_t i = 0; i < ring.size(); ++i) {
        BubbleEntity* bubble = Turned(1)[i];
        if (bubble) {
            EXPECT_EQ(bubble->m_gridSpace->m_hexPoint(), head->m_chainPoint[i]) << i;
        }
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// Turns asked for during a step run back to back; the windmill spins until the last is done.
TEST_F(Windmill, TwoTurnsAskedTogetherRunBackToBack) {
    context().TriggerOnWindmillMoveEvent(head);
    context().TriggerOnWindmillMoveEvent(head);
    EXPECT_EQ(head->m_windmillMoveCount, 2);
    StepFrames(40);
    EXPECT_EQ(Ring(), Turned(1));
    EXPECT_TRUE(head->m_isWindmillMoving) << "one step still to do";
    ASSERT_TRUE(StepUntil([this] { return Idle(); }, 60));
    EXPECT_EQ(Ring(), Turned(2));
}

// A windmill that falls mid-turn stops: its ring goes back into its own cells and the store keeps it.
TEST_F(Windmill, AFallingWindmillLeavesItsRingInPlace) {
    context().TriggerOnWindmillMoveEvent(head);
    StepFrames(20);
    BubbleEntityExtension::OnBubbleHang(*head);
    ASSERT_TRUE(head->m_isDropping);
    StepFrames(60);
    EXPECT_EQ(Ring(), ring);
    for (BubbleEntity* bubble : ring) {
        if (!bubble) continue;
        const GridSpaceContainer* cell = bubble->m_gridSpaceUI();
        EXPECT_EQ(cell->m_bubbleAnchor()->m_targetPosition(), cell->m_visualPosition());
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// A ring point off the board's columns: the store refuses the record carried there, and the whole
// ring stays as it was instead of one record moving to a point that no cell holds.
TEST_F(Windmill, ASwapTheBoardRefusesLeavesTheRingAsItWas) {
    head->m_chainPoint.push_back(Cell(10000, -1));
    ring.push_back(nullptr);
    context().TriggerOnWindmillMoveEvent(head);
    ASSERT_TRUE(StepUntil([this] { return Idle(); }, 90));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Swap fail"));
    EXPECT_EQ(Ring(), ring);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (!ring[i]) continue;
        EXPECT_EQ(ring[i]->m_gridSpace->m_hexPoint(), head->m_chainPoint[i]) << i;
        EXPECT_EQ(LevelData::Instance().GetItem(ring[i]->m_gridSpace->m_hexPoint()), ring[i]->m_gridSpace)
            << i;
    }
}

// --- Ghost ------------------------------------------------------------------------------------------

// The ghost's last living neighbour is popped: the turret locks at once, the ghost leaves the board's
// look and flies for a second; only its landing destroys it and unlocks the turret.
TEST_F(PerMove, AGhostFreedByThePopLocksTheTurretUntilItsFlightLands) {
    Behaviour<Play::BubbleCtrl::BubbleCtrl_SaveGhost>(BubbleType::GhostBubble);
    auto* logic = engine::GameObject::Create("Logic")->AddComponent<Play::LogicManager>();
    const engine::GameObject* effect =
        CachedComponent<Play::GhostAnimation>::Instance()->m_effectRootTr->gameObject();
    Roof({Color::None, Color::Red, Color::Red});
    BubbleEntity* ghost = SpawnShown(Cell(1, -1), BubbleType::GhostBubble, Color::None);
    StepFrames(1);
    Settle();

    ShootInto(0, -1, At(1, 0), Color::Red);
    ASSERT_TRUE(StepUntil([&] { return ghost->m_isPendingDestroy; }, 30));
    const Play::ShootLogic& shoot = logic->m_shootLogic();
    EXPECT_TRUE(shoot.HasBlock(Play::ShootLogic::GhostWin));
    EXPECT_EQ(ghost->m_bubbleGraphic, nullptr);
    EXPECT_TRUE(effect->activeSelf());
    StepFrames(50);
    EXPECT_TRUE(shoot.HasBlock(Play::ShootLogic::GhostWin)) << "still flying";
    EXPECT_FALSE(ghost->m_isDestroyed);
    StepFrames(15);
    EXPECT_FALSE(shoot.HasBlock(Play::ShootLogic::GhostWin));
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(OnBoard(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

// A second ghost freed while the first flies is taken off at once instead of waiting on the board for
// ever; the first one's landing still ends the lock.
TEST_F(PerMove, ASecondGhostFreedDuringAFlightIsTakenAtOnce) {
    auto* logic = engine::GameObject::Create("Logic")->AddComponent<Play::LogicManager>();
    Play::GhostAnimation* flight = CachedComponent<Play::GhostAnimation>::Instance();
    BubbleEntity* first = SpawnShown(Cell(1, 0), BubbleType::GhostBubble, Color::None);
    BubbleEntity* second = SpawnShown(Cell(5, 0), BubbleType::GhostBubble, Color::None);
    StepFrames(1);
    logic->m_shootLogic().Block(Play::ShootLogic::GhostWin);
    first->m_isPendingDestroy = second->m_isPendingDestroy = true;

    flight->ShowWinAnim(*first);
    flight->ShowWinAnim(*second);
    EXPECT_TRUE(second->m_isDestroyed);
    EXPECT_EQ(flight->m_ghostBubble(), first);
    ASSERT_TRUE(StepUntil([&] { return !logic->m_shootLogic().HasBlock(Play::ShootLogic::GhostWin); }, 90));
    EXPECT_TRUE(first->m_isDestroyed);
    EXPECT_EQ(OnBoard(), 0);
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
