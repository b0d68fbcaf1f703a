/*
 * Fires shots from the front slot at known boards and compares where they end with what
 * ShotPredictor::PredictAttachPoint gave for the same slot, direction and speed. The prediction is
 * taken before the shot leaves, while the board is still the one the shot will meet; then frames
 * are stepped until nothing is in flight, and the bubbles recorded in attached are examined. Other
 * tests cover a shot that falls out of the play frame, cells above the shown rows, the list of aim
 * candidates, and that predicting alone leaves the game as it was.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "ShootTest.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"

namespace KelvoGame::Bubble {

namespace {

// Eleven bubbles over ten, the lower row set half a cell to the right, with red and blue
// alternating along each row.
constexpr std::string_view kTwoRows =
    "r b r b r b r b r b r\n"
    " b r b r b r b r b r";

}  // namespace

struct AimCase {
    const char* name;
    std::string_view board;
    engine::Vector2 dir;
    float wallX;  // how far out the shot must have flown: a bounce off the side wall; 0 for none
};

class ShotAim : public ShootTest, public testing::WithParamInterface<AimCase> {};

TEST_P(ShotAim, StickWhereThePredictionSays) {
    const AimCase& c = GetParam();
    LoadRows(c.board);
    // Counted before the shot: exactly one more afterwards means that it joined the board and
    // popped nothing.
    const int onBoard = OnBoard();
    const std::optional<HexPoint> predicted =
        Play::ShotPredictor::PredictAttachPoint(kFrontSlot, c.dir, kSpeed);
    ASSERT_TRUE(predicted) << c.name;

    BubbleEntity* shot = Fly(c.dir);
    float farthest = 0.0f;
    ASSERT_TRUE(StepUntil([&] {
        // The position is read only while the shot is alive and has a graphic, because this
        // condition also runs around the frame in which it attaches. fabs treats both walls alike:
        // x = -3.6 passes a limit of 3.5 just as 3.6 does.
        if (BubbleGraphic* graphic = shot->m_bubbleGraphic.get(); graphic && !shot->m_isDestroyed)
            farthest = std::fmax(farthest, std::fabs(graphic->transform()->position().x));
        return !InFlight();
    })) << c.name;

    ASSERT_EQ(attached.size(), 1u) << c.name;
    EXPECT_EQ(AttachedCell(attached[0]), *predicted) << c.name;
    EXPECT_EQ(OnBoard(), onBoard + 1) << c.name;
    auto* audio =
        dynamic_cast<engine::NullAudioBackend*>(&world().GetSystem<engine::AudioSystem>()->backend());
    ASSERT_NE(audio, nullptr);
    const std::vector<std::string> sounds = audio->PlayedSounds();
    const auto bounces = std::count_if(sounds.begin(), sounds.end(), [](const std::string& sound) {
        return sound.find("Sfx_Wall_Bounce") != std::string::npos;
    });
    // wallX both picks the branch and sets the distance: 3.5 asks for a flight beyond 3.5 and at
    // least one bounce sound, 0 for a path within 1 unit of the middle and no bounce sound.
    if (c.wallX > 0.0f) {
        EXPECT_GT(farthest, c.wallX) << c.name << ": reached the side wall";
        EXPECT_GE(bounces, 1) << c.name << ": heard at the wall";
    } else {
        EXPECT_LT(farthest, 1.0f) << c.name << ": flew straight";
        EXPECT_EQ(bounces, 0) << c.name;
    }
    EXPECT_EQ(logs().ErrorCount(), 0) << testing::PrintToString(logs().Lines());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShotAim,
    testing::Values(
        AimCase{"straight up under the second row", kTwoRows, {0.0f, 1.0f}, 0.0f},
        AimCase{"straight up an empty column stops at the roof", "r r r r r . r r r r r", {0.0f, 1.0f}, 0.0f},
        AimCase{"banked off the left wall", kTwoRows, {-0.3f, 1.0f}, 3.5f},
        AimCase{"banked off the right wall", kTwoRows, {0.3f, 1.0f}, 3.5f},
        AimCase{"banked off both walls", "r . . . . . . . . . r", {-0.45f, 1.0f}, 3.5f}));

TEST_F(ShootTest, AShotThatTouchesABubbleRestsARadiusShortOfTheContact) {
    LoadRows("r b r b r b r b r b r");
    BubbleEntity* shot = Fly({0.0f, 1.0f});
    ASSERT_TRUE(FlyOut());
    ASSERT_EQ(attached.size(), 1u);
    // Column 5 is the middle one of eleven, straight above the front slot, so it is the bubble an
    // upward shot meets.
    const BubbleEntity* struck = At(5, kTopRow);
    ASSERT_NE(struck, nullptr);
    // The board bubble starts where the shot stopped; the spring pulls it into its cell afterwards.
    const engine::Vector3 rest = attached[0]->m_gridSpaceUI()->transform()->position();
    const engine::Vector3 centre = struck->m_gridSpaceUI()->transform()->position();
    // Two circles of the same radius touch when their centres are two radii apart.
    EXPECT_NEAR(centre.y - rest.y, 2.0f * rig->level->m_cellRadius(), 0.02f);
    // The bubble that flew and the one now on the board are looked at separately. The graphic is
    // followed only if the shot is not destroyed, so the order of the two conditions matters.
    EXPECT_TRUE(shot->m_isDestroyed || !shot->m_bubbleGraphic->gameObject()->activeSelf());
}

TEST_F(ShootTest, AShotThatFallsBelowThePlayFrameEndsItsTurnAndSaysWhy) {
    LoadRows(kTwoRows);
    const int onBoard = OnBoard();
    BubbleEntity* shot = Fly({0.2f, -1.0f});
    ASSERT_TRUE(FlyOut());
    EXPECT_TRUE(shot->m_isDestroyed);
    EXPECT_TRUE(attached.empty());
    EXPECT_EQ(OnBoard(), onBoard);
    EXPECT_FALSE(turret->ShouldLockTurret());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "it fell below the play frame"))
        << testing::PrintToString(logs().Lines());
    EXPECT_FALSE(Play::ShotPredictor::PredictAttachPoint(kFrontSlot, {0.2f, -1.0f}, kSpeed));
}

TEST_F(ShootTest, AboveTheShownRowsTheStoreStopsAShotInTheCellBeforeATakenOne) {
    // The roof would end the flight below the hidden row, so it has to be gone before the
    // prediction and the shot.
    engine::Object::DestroyImmediate(engine::GameObject::Find("Roof"));
    constexpr int kHiddenRow = 25;  // far above the shown band: its bubbles have no colliders
    for (int column = 0; column < 11; ++column)
        Spawn(Cell(column, kHiddenRow));
    rig->level->m_roofPoint = {0, kHiddenRow};
    StepFrames(1);
    // Checks the set-up: the shown band must end below row 24, where the shot is expected to rest,
    // or the test would not reach the cells above it.
    ASSERT_LT(rig->visibility->m_curTopVisibleHeight(), kHiddenRow - 1);
    const std::optional<HexPoint> predicted =
        Play::ShotPredictor::PredictAttachPoint(kFrontSlot, {0.0f, 1.0f}, kSpeed);
    ASSERT_TRUE(predicted);

    Fly({0.0f, 1.0f});
    ASSERT_TRUE(FlyOut());

    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(AttachedCell(attached[0]), *predicted);
    EXPECT_EQ(predicted->y, kHiddenRow - 1);
}

TEST_F(ShootTest, TheAimCandidatesAreTheCellsTheConeReachesEachWithAnAimThatGetsThere) {
    LoadRows(kTwoRows);
    const std::vector<Play::ShotPredictor::AimCandidate> candidates =
        Play::ShotPredictor::AimCandidates(kFrontSlot, kSpeed, 80.0f);
    ASSERT_GT(candidates.size(), 5u);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Play::ShotPredictor::AimCandidate& c = candidates[i];
        EXPECT_EQ(Play::ShotPredictor::PredictAttachPoint(kFrontSlot, c.dir, kSpeed), c.cell) << i;
        EXPECT_LT(engine::Vector2::Angle(c.dir, engine::Vector2::up()), 80.0f) << i;
        if (i > 0) {
            // Only neighbours in the list are compared, so a cell may come up again further along,
            // reached by another aim.
            EXPECT_NE(candidates[i - 1].cell, c.cell) << i << ": a run is one candidate";
            EXPECT_LT(candidates[i - 1].dir.x, c.dir.x) << i << ": left to right";
        }
    }
    BubbleEntity* shot = Fly(candidates.front().dir);
    ASSERT_TRUE(FlyOut());
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(AttachedCell(attached[0]), candidates.front().cell);
    EXPECT_TRUE(shot->m_isDestroyed || !shot->m_bubbleGraphic->gameObject()->activeSelf());
}

TEST_F(ShootTest, APredictionTouchesNothing) {
    LoadRows(kTwoRows);
    const int onBoard = OnBoard();
    for (float x = -0.6f; x <= 0.6f; x += 0.1f)
        Play::ShotPredictor::PredictAttachPoint(kFrontSlot, {x, 1.0f}, kSpeed);
    // Two frames give a spawn or a change put off to a later update time to show before the
    // checks.
    StepFrames(2);
    EXPECT_EQ(OnBoard(), onBoard);
    EXPECT_FALSE(InFlight());
    EXPECT_TRUE(context().m_shootHistory.empty());
    EXPECT_EQ(engine::Object::FindObjectOfType<Play::StandardBubbleAmmoMovement>(), nullptr);
}

}  // namespace KelvoGame::Bubble
