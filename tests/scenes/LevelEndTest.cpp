#include <gtest/gtest.h>

#include "board/GameState.h"
#include "engine/runtime/Random.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

// A level's end, played on the turret of the real play scene: the result is saved in the level's status
// and the player is back on the level select.
class LevelEnd : public PlayTurnFixture {
protected:
    bool BackOnTheLevelSelect() {
        return StepUntil(
            [] {
                return !Shell()->IsInSceneTransition() && Shell()->CurrentScene() &&
                       Shell()->CurrentScene()->SceneType() == SceneInfo::Type::Level;
            },
            600);
    }
    static const LevelItemStatus& Status(int level) {
        return *LevelManager::Instance()->GetLevelStatus(level);
    }
};

TEST_F(LevelEnd, AWonLevelIsSavedWithItsStarsAndTheLevelSelectOpensTheNext) {
    engine::Random::InitState(7);
    ASSERT_FALSE(Status(2).m_isUnlocked);
    ASSERT_TRUE(OpenLevel(Definition(1)));
    ASSERT_EQ(PlayToTheEnd(), GameResultType::Win);
    ASSERT_TRUE(BackOnTheLevelSelect());
    const LevelItemStatus& won = Status(1);
    EXPECT_EQ(won.m_winCount, 1);
    EXPECT_GT(won.m_highestScore, 0);
    EXPECT_GE(won.m_highestStars, 1) << "level 1's first star is within reach of a win";
    // The map opens, then the marker walks on to the level the win has opened.
    EXPECT_TRUE(StepUntil([] { return Status(2).m_isUnlocked; }, 120));
    EXPECT_GE(LevelManager::Instance()->m_lastUnlockLevelName, 2);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

TEST_F(LevelEnd, ALostLevelIsSavedOpensNothingAndReturnsToTheLevelSelect) {
    std::shared_ptr<LevelItemFullDefinition> oneShot = Definition(1);
    oneShot->queue = 1;
    ASSERT_TRUE(OpenLevel(oneShot));
    ASSERT_TRUE(Shoot({0.0f, 1.0f}));
    ASSERT_TRUE(StepUntil([] { return Result() != GameResultType::None; }, 600));
    EXPECT_EQ(Result(), GameResultType::Lost);
    ASSERT_TRUE(LeaveByTheLosePopup());
    ASSERT_TRUE(BackOnTheLevelSelect());
    EXPECT_EQ(Status(1).m_loseCount, 1);
    EXPECT_EQ(Status(1).m_winCount, 0);
    EXPECT_FALSE(Status(2).m_isUnlocked);
    EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines());
}

}  // namespace
}  // namespace KelvoGame::Bubble
