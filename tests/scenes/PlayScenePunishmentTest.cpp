/*
 * Fires punishment volleys in an open level and checks their timing, start points, ammunition cost
 * and effect on the turret. A punishment is raised through the game context, which blocks
 * shooting; the watcher then steps frames until the block goes and records each new shot. It has
 * to be called after the punishment, since without a block it returns at once with nothing. Times
 * in seconds are checked as frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "board/BubbleGraphic.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "rules/BubblePunishment.h"
#include "rules/BubbleShooterManager.h"
#include "rules/logic/LogicManager.h"
#include "scenes/PlayTurnFixture.h"

namespace KelvoGame::Bubble {
namespace {

using Play::BubblePunishment;
using Play::ShootLogic;

// The punishment volley in the real play scene, on a roof row of red bubbles that the shots join.
class PlayScenePunishment : public PlayTurnFixture {
protected:
    // The frame counts from 1 at the start of the Watch call, not from the opening of the level,
    // and the position is the one seen after that frame's step.
    struct Shot {
        int frame;
        engine::Vector2 from;
    };

    bool Open() {
        return OpenLevel(
            Board(TargetType::Collection, {{0, kRoofRow}, {1, kRoofRow}, {5, kRoofRow}, {10, kRoofRow}}));
    }
    static void Punish(int count) {
        PlayTurnFixture::Level()->m_gameContext().TriggerOnBubblePunishment(count);
    }
    static bool Blocked() {
        return CachedComponent<Play::LogicManager>::Instance()->m_shootLogic().HasBlock(
            ShootLogic::BubblePunishment);
    }
    static int Ammo() {
        return CachedComponent<Play::BubbleShooterManager>::Instance()->GetBubbleQueueCount();
    }
    // Runs frames while the volley holds the turret, noting each punishment shot where it first flies.
    std::vector<Shot> Watch(int maxFrames, const std::function<void(int)>& eachFrame = {}) {
        // Shot records are pooled: one that lands may fly again as a later shot, so a shot is one that
        // was not in flight the frame before.
        std::vector<Shot> shots;
        // Bubbles in flight at the end of the previous frame. It is replaced each frame, not added
        // to, so a pooled record that landed counts as new when it flies again.
        std::set<const BubbleEntity*> flying;
        for (int frame = 1; frame <= maxFrames && Blocked(); ++frame) {
            StepFrames(1);
            // Runs after the step and before the shots are scanned and the block is tested again,
            // so a change made here can end the loop in this same frame.
            if (eachFrame) eachFrame(frame);
            std::set<const BubbleEntity*> now;
            for (BubbleEntity* bubble : PlayTurnFixture::Level()->m_gameContext().m_shootingBubbleList) {
                // The list can hold shots from other sources, which must not count towards the
                // volley.
                if (bubble->m_spawnSource != BubbleSpawnSourceType::Punishment) continue;
                now.insert(bubble);
                if (!flying.contains(bubble))
                    shots.push_back({frame, bubble->m_bubbleGraphic->transform()->position()});
            }
            flying = std::move(now);
        }
        return shots;
    }
    static const std::vector<engine::Vector2>& SpawnPoints() {
        return CachedComponent<BubblePunishment>::Instance()->m_spawnPointList();
    }
    void ExpectNoErrors() { EXPECT_EQ(logs().ErrorCount(), 0) << ::testing::PrintToString(logs().Lines()); }
};

TEST_F(PlayScenePunishment, ThreeShotsFlyUpInBurstsOfTwoFromDistinctPointsUnderTheCellsThenTheTurretIsFree) {
    ASSERT_TRUE(Open());
    const int ammo = Ammo();
    Punish(3);
    EXPECT_TRUE(Blocked()) << "the turret locks at once";
    int unlockedAt = 0;
    // Holds 0 while the turret is blocked, so it ends as the first frame on which the block was
    // gone. It would stay 0 if the volley outlasted the 240 frames.
    const std::vector<Shot> shots = Watch(240, [&](int frame) { unlockedAt = Blocked() ? 0 : frame; });
    ASSERT_EQ(shots.size(), 3u);
    // 0.5 s, a shot, 0.1 s, a shot, 0.1 s and 0.5 s, the third; 0.1 s later the turret is free.
    EXPECT_NEAR(shots[0].frame, 30, 2);
    EXPECT_NEAR(shots[1].frame - shots[0].frame, 6, 1);
    // The wait after the second shot is 0.1 s + 0.5 s = 0.6 s, or 36 frames, against 6 between the
    // two shots of a burst.
    EXPECT_NEAR(shots[2].frame - shots[1].frame, 36, 2);
    EXPECT_NEAR(unlockedAt - shots[2].frame, 6, 2);
    EXPECT_EQ(Ammo(), ammo - 3) << "each costs a shot";

    const engine::Rect& area = PlayTurnFixture::Level()->m_playArea();
    const float radius = PlayTurnFixture::Level()->m_cellRadius();
    ASSERT_EQ(SpawnPoints().size(), 11u);
    // Points sit at cell centres, one diameter apart: the first at xMin + 1 radius, the second at
    // xMin + 3, the eleventh at xMin + 21.
    for (std::size_t i = 0; i < SpawnPoints().size(); ++i) {
        EXPECT_NEAR(SpawnPoints()[i].x, area.xMin() + (2.0f * static_cast<float>(i) + 1.0f) * radius, 1e-4f);
        EXPECT_NEAR(SpawnPoints()[i].y, area.yMin(), 1e-4f);
    }
    // Compares x alone, since a shot is first seen after a step and may already have climbed from
    // its point.
    const auto underACell = [](engine::Vector2 from) {
        return std::ranges::any_of(SpawnPoints(),
                                   [from](engine::Vector2 p) { return std::abs(p.x - from.x) < 1e-3f; });
    };
    for (const Shot& shot : shots)
        EXPECT_TRUE(underACell(shot.from)) << shot.from.x << " flies straight up";
    EXPECT_GT(std::abs(shots[0].from.x - shots[1].from.x), 1e-3f) << "a burst's two shots start apart";
    EXPECT_TRUE(Settles());
    ExpectNoErrors();
}

// The second request comes at frame 10, before the first shot near frame 30, so the volley is
// still pending and grows to 2 + 2 = 4.
TEST_F(PlayScenePunishment, ARequestDuringAVolleyJoinsItAndAWinEndsItWithoutTheRest) {
    ASSERT_TRUE(Open());
    Punish(2);
    StepFrames(10);
    Punish(2);
    const std::vector<Shot> joined = Watch(300);
    EXPECT_EQ(joined.size(), 4u) << "one volley fires both requests";
    EXPECT_FALSE(Blocked());
    ASSERT_TRUE(Settles());

    Punish(5);
    GameState* state = CachedComponent<GameState>::Instance();
    // Frame 32 falls between the first shot, near 30, and the second, near 36. The win therefore
    // leaves one shot fired, and the other four must be discarded rather than kept for later.
    const std::vector<Shot> cut = Watch(300, [state](int frame) {
        if (frame == 32) state->ChangeResultType(GameResultType::Win);
    });
    EXPECT_EQ(cut.size(), 1u) << "the win came after the first shot";
    EXPECT_FALSE(Blocked()) << "and freed the turret";
    EXPECT_EQ(CachedComponent<BubblePunishment>::Instance()->m_curPunishmentCount, 0);
}

}  // namespace
}  // namespace KelvoGame::Bubble
