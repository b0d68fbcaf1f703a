/*
 * Puts a real level on the play screen, shoots or adds score to it, and checks that the texts, the
 * star bar, the goal icon and the turret barrel follow the game's state. The fixture's static
 * readers fetch the screen and the scene anew on each call and follow the pointers without a null
 * check, so a test has to assert that its level opened before it uses them. The rules change their
 * numbers first and the display catches up over later frames. The tests therefore compare the
 * rules' side directly and step frames with a limit where the screen needs time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "board/GameEnv.h"
#include "board/GameState.h"
#include "board/PlaySceneSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/BaseGameTarget.h"
#include "presentation/GamePlayUIManager.h"
#include "presentation/UIBubbleQueueCount.h"
#include "presentation/UIGameTarget.h"
#include "presentation/UIInGameTopBar.h"
#include "presentation/UIScore.h"
#include "presentation/VfxGetStar.h"
#include "presentation/widget/StarProgressBarMask.h"
#include "presentation/widget/StarProgressBarStar.h"
#include "presentation/widget/UIProgressBar.h"
#include "rules/BubbleScoreManager.h"
#include "rules/BubbleShooterManager.h"
#include "rules/GameMode.h"
#include "rules/shooter/BubbleTurret.h"
#include "scenes/PlayTurnFixture.h"
#include "ui/UIManager.h"

namespace KelvoGame::Bubble {
namespace {

using AutoPlay::AimChooser;

// The HUD of a level in play, read as the player reads it.
class PlayHud : public PlayTurnFixture {
protected:
    static Play::GamePlayUIManager* Screen() { return CachedComponent<Play::GamePlayUIManager>::Instance(); }
    static Play::UIInGameTopBar* Bar() { return Screen()->m_topBar(); }
    static Widget::UIProgressBar* StarBar() { return Screen()->m_uiProgressBar(); }
    static Play::BubbleScoreManager* Scores() { return GamePlayScene::Instance()->scoreManager(); }
    static std::string ScoreShown() { return Bar()->m_labelScore->scoreText->text(); }
    static std::string GoalShown() { return Bar()->m_UItarget->_text->text(); }
    static std::string ShotsShown() { return Bar()->m_bubbleQueueCount->_queueCountText->text; }
    static int ShotsLeft() { return GamePlayScene::Instance()->bubbleShooter()->GetBubbleQueueCount(); }
    static float Fill() { return StarBar()->m_mask->Value(); }
    // Counts marks by their image, not by the score. GetNumStarReached can already be higher while
    // a star is still on its way, and the tests rely on the two differing in that span.
    static int LitStars() {
        int lit = 0;
        for (const auto& star : StarBar()->starsList())
            lit += star->IsImageOn() ? 1 : 0;
        return lit;
    }
    // Counts what hangs under the shared effect root, whoever started it, so a test compares with
    // the count taken before its own step.
    static int Flights() {
        return static_cast<int>(
            GamePlayScene::m_gameEnv()->m_effectRootTr()->GetComponentsInChildren<Play::VfxGetStar>().size());
    }
    // A shot whose landing joins a group of `joins` or more of its colour (or fewer, for a miss).
    std::optional<AimChooser::Candidate> AimJoining(bool pops) {
        AimChooser chooser(*GamePlayScene::Instance()->m_bubbleFinder(), *Level());
        const BubbleEntity* front = AutoPlay::TurretHand::FrontBubble();
        // An empty front slot gives the same empty answer as a fan without a fitting aim; the
        // callers assert on the result before they read its direction.
        if (!front) return std::nullopt;
        // The first fitting aim in the fan's order wins. A landing group of 2 answers `pops` =
        // true, a group of 0 or 1 answers false.
        for (const AimChooser::Candidate& aim : Fan())
            if ((chooser.GroupAt(*front, aim.cell).size() >= 2) == pops) return aim;
        return std::nullopt;
    }
    // A red pair at the left and a lone red at the right, on a diamond level.
    static std::shared_ptr<LevelItemFullDefinition> PairAndLone() {
        // Three bubbles in row 4: columns 0 and 1 are neighbours, column 8 stands apart. The pair
        // gives a shot something to pop, the lone one gives a landing that pops nothing.
        return Board(TargetType::Collection, {{0, 4}, {1, 4}, {8, 4}});
    }
};

TEST_F(PlayHud, CountsUpTheScoreAndFillsTheBarAfterAScoredShotAndOnlyCountsTheShotAfterAMiss) {
    ASSERT_TRUE(OpenLevel(PairAndLone()));
    EXPECT_EQ(ScoreShown(), "0");
    EXPECT_EQ(ShotsShown(), std::to_string(ShotsLeft()));
    // Taken once before both shots; the later checks expect one less after the miss and two less
    // after the hit.
    const int shots = ShotsLeft();

    const std::optional<AimChooser::Candidate> miss = AimJoining(false);
    ASSERT_TRUE(miss);
    ASSERT_TRUE(Shoot(miss->dir));
    ASSERT_TRUE(Settles());
    EXPECT_EQ(Scores()->m_score(), 0);
    EXPECT_EQ(ScoreShown(), "0");
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(ShotsShown(), std::to_string(shots - 1));

    // The aim has to be chosen afresh: the miss has changed the board and another bubble is in the
    // front slot.
    const std::optional<AimChooser::Candidate> hit = AimJoining(true);
    ASSERT_TRUE(hit);
    ASSERT_TRUE(Shoot(hit->dir));
    ASSERT_TRUE(Settles());
    // This is the rules' score, final once the board has settled; the label may still be counting
    // towards it.
    const int score = Scores()->m_score();
    ASSERT_GT(score, 0);
    // The counter needs about a second to count up; it never shows more than the score.
    ASSERT_TRUE(StepUntil(
        [score] {
            EXPECT_LE(std::stoi(ScoreShown()), score);
            return ScoreShown() == std::to_string(score);
        },
        90));
    // The third threshold is the full length of the bar. With a threshold of 4000, a score of 600
    // fills 0.15 of it, and anything from 4000 up gives 1.
    const int full = CachedComponent<PlaySceneSettings>::Instance()->levelDefinition->starLevel[2];
    EXPECT_NEAR(Fill(), std::min(1.0f, static_cast<float>(score) / static_cast<float>(full)), 1e-5f);
    EXPECT_EQ(StarBar()->ProgressValue(), score);
    EXPECT_EQ(ShotsShown(), std::to_string(shots - 2));
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlayHud, ReachesEachStarMarkAtItsThresholdAndLightsItWhenTheFlyingStarLands) {
    std::shared_ptr<LevelItemFullDefinition> level = PairAndLone();
    // Set before the level opens, so that the bar is laid out with these thresholds. They divide
    // exactly: 1000 / 4000 = 0.25, 2000 / 4000 = 0.5, 4000 / 4000 = 1.
    level->starLevel = {1000, 2000, 4000};
    ASSERT_TRUE(OpenLevel(level));
    const auto& marks = StarBar()->starsList();
    ASSERT_EQ(marks.size(), 3u);
    // The marks stand along the bar at their thresholds' share of the third.
    EXPECT_FLOAT_EQ(marks[0]->position, 0.25f);
    EXPECT_FLOAT_EQ(marks[1]->position, 0.5f);
    EXPECT_FLOAT_EQ(marks[2]->position, 1.0f);

    struct Step {
        int add;
        int reached;
    };
    // The running totals are 999, 1000 and 4500: one short of the first mark, exactly on it, then
    // past the second and third in one go. A threshold counts as reached when the score equals it.
    for (const Step step : {Step{999, 0}, Step{1, 1}, Step{3500, 3}}) {
        const int flightsBefore = Flights();
        // Read before AddScore, because the reached count moves in the same call.
        const int reachedBefore = StarBar()->GetNumStarReached();
        Scores()->AddScore(step.add);
        EXPECT_EQ(StarBar()->GetNumStarReached(), step.reached) << Scores()->m_score();
        // A star flies for every mark just reached; each mark lights only when its star lands.
        StepFrames(1);
        // In the last step 3 marks are reached and 1 was before, so 2 stars must be in the air
        // together.
        EXPECT_EQ(Flights(), flightsBefore + step.reached - reachedBefore) << Scores()->m_score();
        EXPECT_EQ(LitStars(), reachedBefore) << Scores()->m_score();
        // Waiting for the last star also leaves the air clear for the next step's count.
        ASSERT_TRUE(StepUntil([] { return Flights() == 0; }, 200));
        EXPECT_EQ(LitStars(), step.reached) << Scores()->m_score();
    }
    EXPECT_EQ(Fill(), 1.0f) << "a score past the third threshold keeps the bar full";

    // A restart empties the bar and darkens the marks without a star flying.
    Play::GameMode* mode = GamePlayScene::m_gameMode();
    mode->RestartGame();
    ASSERT_TRUE(StepUntil([] { return AutoPlay::TurretHand::CanShoot(); }, 600));
    EXPECT_EQ(StarBar()->GetNumStarReached(), 0);
    EXPECT_EQ(LitStars(), 0);
    // The bar must be empty by now, while the score label below still gets up to 90 frames to run
    // down.
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Flights(), 0);
    EXPECT_TRUE(StepUntil([] { return ScoreShown() == "0"; }, 90)) << "counted down from the last score";
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(PlayHud, ShowsTheGoalWithItsCountsAndTheGoalUnitsFlyToItsIcon) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    const Play::BaseGameTarget* goal = GamePlayScene::m_gameMode()->m_gameTarget();
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(GoalShown(), std::to_string(goal->m_curCollectionCount()) + "/" +
                               std::to_string(goal->m_maxCollectionCount()));
    // The goal point is where the icon is seen on the screen, in the board's world.
    const engine::Vector3 icon = Bar()->m_UItarget->GetTargetPosition();
    const engine::Vector3 seen =
        CachedComponent<UI::UIManager>::Instance()->m_UICamera()->WorldToViewportPoint(icon);
    const engine::Vector3 target = Screen()->m_targetPosition();
    // The icon lives in the UI camera's world and the target in the game camera's, so their
    // positions can't be compared directly. Both are turned into viewport shares of the screen,
    // where the same spot has the same x and y.
    const engine::Vector3 onBoard = Screen()->m_gameCamera()->WorldToViewportPoint(target);
    EXPECT_NEAR(onBoard.x, seen.x, 1e-4f);
    EXPECT_NEAR(onBoard.y, seen.y, 1e-4f);
    EXPECT_LT(seen.x, 0.3f) << "the goal stands at the top-left";
    EXPECT_GT(seen.y, 0.85f);
}

TEST_F(PlayHud, TheBarrelTurnsBackUprightWhenTheLevelIsWon) {
    ASSERT_TRUE(OpenLevel(Definition(1)));
    // The shooter hands out a more general turret type; the cast gives null for a turret of
    // another kind, which the assertion catches before the barrel is touched.
    auto* turret =
        dynamic_cast<Play::BubbleTurret*>(GamePlayScene::Instance()->bubbleShooter()->m_bubbleTurret());
    ASSERT_NE(turret, nullptr);
    engine::Transform* barrel = turret->_rotater.get();
    // The tilt is set by hand and the win is declared directly on the game state, so the test
    // needs neither an aim nor a cleared board.
    barrel->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 40.0f));
    GamePlayScene::Instance()->m_gameState()->ChangeResultType(GameResultType::Win);
    StepFrames(3);
    EXPECT_GT(barrel->localRotation().eulerAngles().z, 1.0f) << "it turns, not jumps";
    StepFrames(12);  // 0.2 s in all
    const float z = barrel->localRotation().eulerAngles().z;
    // Euler angles may come back just below a full turn. Taking the shorter way round makes
    // 359.995 count as 0.005 degrees from upright.
    EXPECT_NEAR(std::min(z, 360.0f - z), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace KelvoGame::Bubble
