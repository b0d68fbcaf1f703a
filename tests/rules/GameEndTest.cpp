/*
 * Plays a ghost level that has no shots left to its end and checks which result stands when loss,
 * win and quitting compete. The fixture starts the level and then clears the journal and the log,
 * so each test sees just what its own calls caused. Tests call the mode or the goal directly, step
 * frames and read the result, the turret's block bits and the log. The waits are counted in
 * frames, sixty to the second, so the bounds in the checks are the quiet second plus a few frames
 * of slack.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModeTest.h"
#include "app/Player.h"
#include "board/BubbleEntityExtension.h"
#include "core/CachedComponent.h"
#include "rules/BubbleAnimationManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/ClassicGameMode.h"
#include "rules/WheelGameMode.h"

namespace KelvoGame::Bubble {
namespace {

using Strings = std::vector<std::string>;

// A ghost level under way, with no shot left.
class GameEnd : public ModeTest {
public:
    // The level must be set before the mode starts, and the clearing comes last so that entries
    // and messages from the start cannot satisfy or spoil a later check. If the assertion on the
    // shot count fails, the test body does not run.
    void SetUp() override {
        ModeTest::SetUp();
        SetLevel(TargetType::SaveGhost, {At(3, 0, BubbleType::GhostBubble), At(4, 0), At(5, 0)});
        StartLevel<Play::WheelGameMode>();
        shooter = CachedComponent<Play::BubbleShooterManager>::Instance();
        ASSERT_EQ(shooter->GetBubbleQueueCount(), 0) << "a level of no shots";
        journal->entries.clear();
        logs().Clear();
    }

    // Frames from now until the level is lost; -1 when it is not within `limit`.
    int FramesUntilLost(int limit = 300) {
        // Steps before it looks, so the smallest answer is 1, even when the level is already lost
        // at the call. A result of -1 means that all `limit` frames have been used up, which
        // callers also rely on to let time pass.
        for (int frame = 1; frame <= limit; ++frame) {
            StepFrames(1);
            if (result() == GameResultType::Lost) return frame;
        }
        return -1;
    }
    Play::BubbleShooterManager* shooter = nullptr;

    // Compares the whole journal entry, so "1" matches "result 1" but not "result 10". The journal
    // keeps what was announced, which `result()` cannot show: it gives only the current value.
    bool Declared(const char* result) const {
        return std::ranges::count(journal->entries, std::string("result ") + result) > 0;
    }
};

TEST_F(GameEnd, OutOfAmmoLosesAfterOneQuietSecond) {
    mode->OnOutOfBubbleAmmo();
    EXPECT_TRUE(shoot().HasBlock(Play::ShootLogic::CheckingLose)) << "the turret stays locked meanwhile";
    const int frames = FramesUntilLost();
    EXPECT_GE(frames, 60) << "not before the quiet second";
    EXPECT_LE(frames, 63);
    EXPECT_TRUE(logs().Contains("level lost"));
    StepFrames(1);
    EXPECT_FALSE(shoot().HasBlock(Play::ShootLogic::CheckingLose));
    StepFrames(90);  // the lost board stays in view a moment before the way back
    EXPECT_FALSE(shoot().HasBlock(Play::ShootLogic::Lose)) << "cleared when the lose sequence ends";
}

// Half the quiet second has passed when the shots come back, and one frame is enough for the check
// to let go of the turret. The 120 frames after that are twice the quiet second, so a check that
// was still counting would show up as a loss.
TEST_F(GameEnd, AShotGivenBackDuringTheQuietSecondEndsTheCheckWithoutALoss) {
    mode->OnOutOfBubbleAmmo();
    StepFrames(30);
    shooter->SetVirtualCount(5);
    StepFrames(1);
    EXPECT_FALSE(shoot().HasBlock(Play::ShootLogic::CheckingLose));
    EXPECT_EQ(FramesUntilLost(120), -1);
}

// One collected unit is the whole goal here, and the win stands at once, before another frame is
// stepped. The check under way must then drop its block and not declare a loss on top.
TEST_F(GameEnd, AGoalReachedDuringTheQuietSecondWinsInsteadOfLosing) {
    mode->OnOutOfBubbleAmmo();
    StepFrames(30);
    target()->OnCollectTarget();
    EXPECT_EQ(result(), GameResultType::Win);
    EXPECT_EQ(FramesUntilLost(120), -1);
    EXPECT_TRUE(logs().Contains("level won"));
    EXPECT_FALSE(shoot().HasBlock(Play::ShootLogic::CheckingLose));
}

// What keeps the board busy, and so the quiet second from running out.
enum class Busy { Falling, Popping, GoalUnitUnderWay, ShotInFlight };

struct BusyCase {
    const char* name;
    Busy busy;
};

class GameEndWhileBusy : public GameEnd, public testing::WithParamInterface<BusyCase> {
public:
    // Call this before the out-of-ammo call, so that the board is already busy when the check
    // begins. The pop is given three seconds, 180 frames, to outlast the 120 frames during which
    // the test expects no loss.
    void MakeBusy() {
        BubbleEntity* bubble = BubbleAt(5, 0);
        switch (GetParam().busy) {
            case Busy::Falling:
                BubbleEntityExtension::OnBubbleHang(*bubble);
                busyBubble = bubble;
                break;
            case Busy::Popping:
                rig->animations->StartRoutine(rig->animations->MatchAnimationCoroutine(bubble, 3.0f));
                break;
            case Busy::GoalUnitUnderWay:
                target()->IncreateTargetIsOnGoing();
                break;
            case Busy::ShotInFlight:
                busyBubble = &Shot();
                break;
        }
    }
    // Undoes exactly what `MakeBusy` began for the same case; the goal unit's increase needs its
    // matching decrease or the board would stay busy. The popping case steps frames until the
    // bubble is gone, while the others end without stepping a frame here.
    void EndBusy() {
        switch (GetParam().busy) {
            case Busy::Falling:
                BubbleEntityExtension::DestroyBubble(*busyBubble);
                break;
            case Busy::Popping:
                StepUntil([this] { return BubbleAt(5, 0) == nullptr; });
                break;
            case Busy::GoalUnitUnderWay:
                target()->DecreaseTargetIsOnGoing();
                break;
            case Busy::ShotInFlight:
                BubbleEntityExtension::CancelShoot(*busyBubble);
                break;
        }
    }
    // Set only for the falling bubble and the shot in flight; it stays null in the other two
    // cases, which do not read it.
    BubbleEntity* busyBubble = nullptr;
};

// The 120 busy frames must count for nothing: once the board is still, a full second has to pass
// again. Had they counted, the loss would come within a few frames instead of 59 to 65.
TEST_P(GameEndWhileBusy, TheQuietSecondStartsOnlyWhenTheBoardIsStill) {
    MakeBusy();
    mode->OnOutOfBubbleAmmo();
    EXPECT_EQ(FramesUntilLost(120), -1) << GetParam().name;
    EndBusy();
    const int frames = FramesUntilLost();
    EXPECT_GE(frames, 59) << GetParam().name;
    EXPECT_LE(frames, 65) << GetParam().name;  // a falling bubble's graphic leaves a frame after its end
}

// No name generator is given, so the cases are numbered in the test output; the name in each
// failure message tells which one it was.
INSTANTIATE_TEST_SUITE_P(Cases, GameEndWhileBusy,
                         testing::Values(BusyCase{"a bubble falling", Busy::Falling},
                                         BusyCase{"a bubble popping", Busy::Popping},
                                         BusyCase{"a goal unit on its way", Busy::GoalUnitUnderWay},
                                         BusyCase{"a shot in flight", Busy::ShotInFlight}));

TEST_F(GameEnd, AWinThatArrivesWhileTheLossIsUnderWayIsSettledAsAWinOnly) {
    BubbleEntity* falling = BubbleAt(5, 0);
    BubbleEntityExtension::OnBubbleHang(*falling);  // holds the lose sequence before it decides
    mode->OnPlayerWantQuit();
    StepFrames(10);
    ASSERT_TRUE(shoot().HasBlock(Play::ShootLogic::Lose));
    // The lose sequence has locked the turret but is still waiting for the falling bubble. The
    // goal is reached in that gap, and the bubble is removed only afterwards, so the sequence goes
    // on with the win already in place.
    target()->OnCollectTarget();
    StepFrames(10);
    BubbleEntityExtension::DestroyBubble(*falling);
    StepFrames(30);
    EXPECT_EQ(result(), GameResultType::Win);
    EXPECT_FALSE(Declared("2"));
    EXPECT_TRUE(logs().Contains("level won"));
    EXPECT_FALSE(logs().Contains("level lost"));
    EXPECT_TRUE(shoot().HasBlock(Play::ShootLogic::Win));
}

// Quitting does not wait for the quiet second: on a still board the loss is there within 5 frames,
// far fewer than 60. From then on the result is final.
TEST_F(GameEnd, AGoalReachedAfterTheLossWasDeclaredChangesNothing) {
    mode->OnPlayerWantQuit();
    StepFrames(5);
    ASSERT_EQ(result(), GameResultType::Lost);
    target()->OnCollectTarget();
    StepFrames(5);
    EXPECT_EQ(result(), GameResultType::Lost);
    EXPECT_FALSE(Declared("1"));
    EXPECT_FALSE(logs().Contains("level won"));
}

// The first quit comes right after the win, the second 30 frames later. Neither may set the lose
// block or try to start another sequence over a running one.
TEST_F(GameEnd, QuittingWhileAnEndSequenceRunsOrAfterTheResultDoesNothing) {
    target()->OnCollectTarget();
    mode->OnPlayerWantQuit();
    StepFrames(30);
    mode->OnPlayerWantQuit();
    StepFrames(5);
    EXPECT_EQ(result(), GameResultType::Win);
    EXPECT_FALSE(shoot().HasBlock(Play::ShootLogic::Lose));
    EXPECT_FALSE(logs().Contains("Cut scene is running"));
}

TEST_F(GameEnd, ASecondOutOfAmmoCallStartsNoSecondCheck) {
    mode->OnOutOfBubbleAmmo();
    StepFrames(30);
    mode->OnOutOfBubbleAmmo();
    // 30 frames are gone already, so 33 more reach the same upper bound of 63 as a single call. A
    // restarted count would need about 60 from here.
    EXPECT_LE(FramesUntilLost(), 33) << "the first check keeps its count";
    StepFrames(120);
    EXPECT_FALSE(logs().Contains("Cut scene is running"));
}

TEST_F(GameEnd, LeavingTheAppReportsOnlyADecidedLevel) {
    Player* player = Player::Instance();
    // The flag has to be down at the start, or the checks that follow would prove nothing.
    ASSERT_FALSE(player->m_isPushedFinishLevel());
    world().NotifyApplicationPause(true);
    EXPECT_FALSE(player->m_isPushedFinishLevel()) << "an undecided level is not reported";
    mode->OnPlayerWantQuit();
    StepFrames(5);
    world().NotifyApplicationPause(false);
    EXPECT_FALSE(player->m_isPushedFinishLevel()) << "coming back reports nothing";
    // The same call as the first pause; what differs is that the level has been lost in between.
    world().NotifyApplicationPause(true);
    EXPECT_TRUE(player->m_isPushedFinishLevel());
}

}  // namespace
}  // namespace KelvoGame::Bubble
