/*
 * Checks how a game mode starts, restarts, picks its goal and runs its handlers frame by frame.
 * Two separate locks run through the tests: the mode's block bits, which stop the handlers, and
 * the turret's block bits, which stop shooting; play is open when both are zero. Start and restart
 * spread over several frames, so the tests step until the mode's bits clear and then compare the
 * journal with the exact order of events. The turn loop tests use handlers that record their runs
 * or call back into the mode.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModeTest.h"
#include "board/BubbleEntityExtension.h"
#include "board/BubbleSpawnSourceType.h"
#include "rules/ClassicGameMode.h"
#include "rules/HitGameMode.h"
#include "rules/WheelGameMode.h"

namespace KelvoGame::Bubble {
namespace {

using Strings = std::vector<std::string>;

class GameModeStart : public ModeTest {};

// Both locks are set as soon as the mode is added, before `StartGame` is called. The start then
// goes through layout, loading and intro, and the bits are the last thing to clear, so waiting for
// zero covers the whole sequence.
TEST_F(GameModeStart, PublishesTheLevelStartInOrderAndUnlocksOnlyOnceTheIntroHasEnded) {
    SetLevel(TargetType::Collection, {At(0, 0), At(1, 0)});
    auto* classic = AddMode<Play::ClassicGameMode>();
    EXPECT_EQ(classic->m_blockHandlerReasonType(), Play::GameMode::GameIsStarting);
    EXPECT_TRUE(shoot().HasBlock(Play::ShootLogic::GameInit));
    StepFrames(1);
    classic->StartGame();
    EXPECT_TRUE(gui->m_isLayouting());
    EXPECT_TRUE(journal->entries.empty()) << "nothing is published before the layout has finished";

    // Shows that the checks inside the predicate really ran; without it the test would pass even
    // if no intro had been played.
    bool introSeen = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (logic->IsLogicRunning()) {
                introSeen = true;
                // The intro always runs with the turret and the handlers locked.
                EXPECT_TRUE(shoot().HasBlock(Play::ShootLogic::GameInit));
                EXPECT_EQ(classic->m_blockHandlerReasonType(), Play::GameMode::GameIsStarting);
            }
            return classic->m_blockHandlerReasonType() == 0;
        },
        120));
    EXPECT_TRUE(introSeen);
    EXPECT_EQ(journal->entries, (Strings{"enter", "before load", "loaded", "start", "state 2"}));
    EXPECT_EQ(shoot().m_blockReason, 0);
    EXPECT_EQ(rig->level->m_bubbleLists().Count(), 2);
    EXPECT_EQ(target()->m_curCollectionCount(), 9) << "the goal is set up from the loaded board";
    EXPECT_EQ(rig->state->m_state(), GameState::State::Running);
}

// One of the two bubbles is destroyed first, so a count of 2 at the end shows that the board was
// loaded anew. The journal is cleared before the restart and must hold only the two "again"
// events, with no second "enter" or "before load". The equality check on the block also shows that
// the starting bit is not set alongside the restarting one.
TEST_F(GameModeStart, ARestartReloadsTheBoardAndStartsAgainUnderItsOwnBlock) {
    SetLevel(TargetType::SaveAnimal, {At(0, 0), At(1, 0, BubbleType::Grid1AnimalBubble)});
    auto* classic = StartLevel<Play::ClassicGameMode>();
    BubbleEntityExtension::DestroyBubble(*BubbleAt(0, 0));
    journal->entries.clear();
    classic->RestartGame();
    EXPECT_EQ(classic->m_blockHandlerReasonType(), Play::GameMode::GameIsRestarting);
    EXPECT_TRUE(shoot().HasBlock(Play::ShootLogic::GameRestart));
    ASSERT_TRUE(StepUntil([&] { return classic->m_blockHandlerReasonType() == 0; }, 120));
    EXPECT_EQ(journal->entries, (Strings{"loaded again", "start again"}));
    EXPECT_EQ(shoot().m_blockReason, 0);
    EXPECT_EQ(rig->level->m_bubbleLists().Count(), 2);
}

// The mode is added but not started, so it still carries its starting block. The refused call logs
// an error and must leave that block as it was, not swap it for the restarting one.
TEST_F(GameModeStart, RestartOutsidePlayIsRefused) {
    SetLevel(TargetType::SaveAnimal, {At(0, 0)});
    AddMode<Play::ClassicGameMode>()->RestartGame();
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Error, "Cannot restart game from other state than playing"));
    EXPECT_EQ(mode->m_blockHandlerReasonType(), Play::GameMode::GameIsStarting);
}

// The mode is stored as a number because its type is a template argument of `AddMode` and cannot
// be kept in a table.
struct GoalCase {
    const char* name;
    TargetType target;
    int mode;  // 0 classic, 1 hit, 2 wheel
    TargetType goal;
};

class GameModeGoal : public ModeTest, public testing::WithParamInterface<GoalCase> {};

// No frame is stepped and the level is not started: the goal must exist as soon as the mode has
// been added. Comparing transforms shows that it sits on the environment's own goal object, not on
// a new one.
TEST_P(GameModeGoal, EachModeAddsItsGoalToTheGoalObject) {
    SetLevel(GetParam().target, {At(0, 0)});
    if (GetParam().mode == 0) AddMode<Play::ClassicGameMode>();
    if (GetParam().mode == 1) AddMode<Play::HitGameMode>();
    if (GetParam().mode == 2) AddMode<Play::WheelGameMode>();
    ASSERT_NE(target(), nullptr) << GetParam().name;
    EXPECT_EQ(target()->m_type(), GetParam().goal) << GetParam().name;
    EXPECT_EQ(target()->transform(), rig->env->m_targetObjectTr()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameModeGoal,
    testing::Values(GoalCase{"diamonds", TargetType::Collection, 0, TargetType::Collection},
                    GoalCase{"animals", TargetType::SaveAnimal, 0, TargetType::SaveAnimal},
                    GoalCase{"dragon", TargetType::DestroyDevil, 1, TargetType::DestroyDevil},
                    GoalCase{"ghost", TargetType::SaveGhost, 2, TargetType::SaveGhost}));

// The ghost goal is the one the wheel mode takes up in the cases above. The classic mode must
// leave the goal null and log an error instead of putting some other goal in its place.
TEST_F(GameModeStart, AClassicLevelWithAnotherGoalGetsNoneAndSaysSo) {
    SetLevel(TargetType::SaveGhost, {At(0, 0)});
    AddMode<Play::ClassicGameMode>();
    EXPECT_EQ(target(), nullptr);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "No target"));
}

// A mode started without the board it plays on says once what it lacks and stays out of the frame
// loop, instead of running its turn against missing parts.
using GameModeWithoutBoard = engine::testing::WorldTest;

// The mode is put on a bare object with no board around it. The whole log is compared after three
// frames, so a message repeated each frame would fail, as would one line for each missing part.
// The two string literals join into a single expected line.
TEST_F(GameModeWithoutBoard, NamesWhatIsMissingOnceAndIsDisabled) {
    auto* mode = engine::GameObject::Create("Mode")->AddComponent<Play::GameMode>();
    StepFrames(3);
    EXPECT_FALSE(mode->enabled());
    EXPECT_EQ(logs().Lines(),
              Strings{"error: GameMode on \"Mode\": not set: m_gameLevel, m_gameState, _gameEnv, "
                      "_bubbleFactory, _visibilityManager; the component is disabled"});
}

class TurnLoopOrder : public ModeTest {};

TEST_F(TurnLoopOrder, HandlersRunOnceAFrameInHierarchyOrderOnlyWhileNoBlockIsSet) {
    JournalHandler* a = AddHandler("a");
    AddHandler("a1", a->gameObject());
    AddHandler("a2", a->gameObject());
    AddHandler("b");
    // The root handler is added last but must run first, which tells hierarchy order from order of
    // creation. It shares the list `ran` with the others, so that all runs land in one sequence.
    handlers->AddComponent<JournalHandler>()->name = "root";
    handlers->GetComponent<JournalHandler>()->journal = &ran;
    SetLevel(TargetType::SaveAnimal, {At(0, 0)});
    auto* classic = StartLevel<Play::ClassicGameMode>();
    ran.clear();
    StepFrames(1);
    EXPECT_EQ(ran, (Strings{"root", "a", "a1", "a2", "b"}));

    classic->BlockHandler(Play::GameMode::GameIsRestarting);
    ran.clear();
    StepFrames(3);
    EXPECT_TRUE(ran.empty()) << "a set bit stops the handlers";
    classic->UnBlockHandler(Play::GameMode::GameIsRestarting);
    // The block has just been lifted without a frame in between, so `ran` is still empty and the
    // decided result alone must now keep the handlers from running.
    rig->state->ChangeResultType(GameResultType::Win);
    StepFrames(2);
    EXPECT_TRUE(ran.empty()) << "a decided level runs no handler";
}

// A handler that attaches a shot while the pass runs, and one that calls the pass again.
class ReentrantHandler : public Play::GameHandler {
public:
    engine::Ref<Play::GameMode> mode;
    BubbleEntity* attached = nullptr;
    // Both calls come from inside the mode's own pass. If the nested `HandleGame` were let
    // through, it would reach this handler again and recurse without end.
    void Handle() override {
        if (attached) mode->TriggerPlayerBubbleAttached(*attached);
        mode->HandleGame();
    }
};

// A single frame makes the handler try both calls. Each must be refused with its own error, and
// the empty queue shows that the shot was dropped from the turn rather than queued behind the
// message.
TEST_F(TurnLoopOrder, ANestedPassAndAnAttachDuringThePassAreRefused) {
    auto* reentrant =
        engine::GameObject::Create("Reentrant", handlers->transform())->AddComponent<ReentrantHandler>();
    SetLevel(TargetType::SaveAnimal, {At(0, 0)});
    reentrant->mode = StartLevel<Play::ClassicGameMode>();
    reentrant->attached = BubbleAt(0, 0);
    logs().Clear();
    StepFrames(1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Cannot nest handle game"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Cannot add player bubble while processing"));
    EXPECT_TRUE(rig->level->m_gameContext().m_playerBubbleQueue.empty());
}

// No frame is stepped between the two landings, so no handler can empty the queue and its size
// tells directly what each landing added. The first shot makes it 1; the punishment shot leaves it
// at 1 although that bubble does reach its cell.
TEST_F(TurnLoopOrder, AnAttachedShotIsQueuedAsAMoveAndAPunishmentShotIsNot) {
    SetLevel(TargetType::Collection, {At(5, 0)});
    StartLevel<Play::ClassicGameMode>();
    rig->visibility->UpdateVisibility();
    GameContext& context = rig->level->m_gameContext();

    Land(Shot(), Cell(5, 1), BubbleAt(5, 0));
    ASSERT_EQ(context.m_playerBubbleQueue.size(), 1u);
    EXPECT_EQ(context.m_playerBubbleQueue.front(), BubbleAt(5, 1));

    BubbleEntity& punishment = Shot();
    // The reason has to be set before the shot lands, since landing is when the bubble is queued
    // or passed over.
    punishment.SetSpawnReason(BubbleSpawnSourceType::Punishment);
    Land(punishment, Cell(6, 1), BubbleAt(5, 0));
    EXPECT_EQ(context.m_playerBubbleQueue.size(), 1u);
    ASSERT_NE(BubbleAt(6, 1), nullptr);
    EXPECT_FALSE(BubbleAt(6, 1)->m_isAttachingPlayerBubble) << "its merge ends at once";
}

}  // namespace
}  // namespace KelvoGame::Bubble
