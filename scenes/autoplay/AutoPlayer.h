#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/BaseScene.h"
#include "board/GameResultType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "scenes/autoplay/AimChooser.h"
#include "scenes/autoplay/ErrorLogCounter.h"
#include "scenes/autoplay/LevelRange.h"
#include "scenes/autoplay/MapHand.h"
#include "scenes/autoplay/PopupHand.h"
#include "scenes/autoplay/StartPopupHand.h"
#include "scenes/autoplay/TurretHand.h"
#include "scenes/autoplay/UiFinger.h"

namespace KelvoGame::Bubble {
class GameState;
}

namespace KelvoGame::Bubble::AutoPlay {

// Plays a range of levels from outside the game, the way a player would: after each frame it looks at
// the game and, when it is its turn, acts through the pointer. From the main menu it goes to the level
// select; each level is reached on the world map (the map dragged to its icon, the icon tapped), opened
// through its start popup (now and then buying one of the items it offers) and played until it has a
// result, after which the game comes back to the level select: whenever
// the turret would take a shot, the aim chooser picks among the aims the shooting code foresees and
// the hand plays it on the turret. One line is printed per level and a summary at the end. A level that takes
// too long, or whose turret stays locked too long without a result, is reported STUCK and left. When the
// game cannot reach the levels at all (its start-up stopped, or no level select came up in time) every
// level left is reported NotOpened and the run ends. The score shown is the one saved for the level, the
// coins those the player holds once the level is over.
//
// The popups of a level's end are answered by taps too: the continue offer is taken with the video
// (or with coins when no video is ready), a lost level is retried once in place through the start
// popup and then left by the lose popup's map button, and the win popup's next button leads back to
// the level select.
class AutoPlayer {
public:
    static constexpr int kFrameLimit = 20000;       // about 5.5 minutes of play at 60 frames a second
    static constexpr int kLockedFrameLimit = 3600;  // a minute without a shot and without a result
    static constexpr int kLeaveFrameLimit = 600;    // the end of a level may take this long to settle
    static constexpr const char* kStuck = "STUCK";

    struct LevelResult {
        int level = 0;
        // Win, Lost, Surrender; STUCK; NotOpened (missing or refused by the play scene); Left (the play
        // scene went away without a result).
        std::string result;
        int score = 0;
        int stars = 0;     // the score bar's marks reached
        int coins = 0;     // held once the level was over
        int boosters = 0;  // boosters of the booster bar it shot
        int shots = 0;
        int frames = 0;
        int errors = 0;                                 // error lines logged while it was played
        GameResultType outcome = GameResultType::None;  // what the game decided, if it did

        bool IsDecided() const { return outcome != GameResultType::None; }
    };

    explicit AutoPlayer(LevelRange range);

    // After each frame of the world.
    void Frame(engine::World& world);
    bool m_isDone() const { return m_phase == Phase::Done; }
    const std::vector<LevelResult>& m_results() const { return m_levelResults; }

    // "level N: RESULT score S stars T coins C boosters B shots K frames F errors E"
    static std::string FormatLine(const LevelResult& result);
    // "autoplay: N levels, W won, L lost, S stuck, E errors"
    static std::string FormatSummary(const std::vector<LevelResult>& results);

private:
    enum class Phase { WaitForShell, Reaching, StartPopup, Opening, Playing, Leaving, Done };

    void OpenLevel();
    void ReachLevel();
    void PassStartPopup();
    // A tutorial popup over the level is tapped away once it is in; true while one is up.
    bool PassTutorial();
    // Now and then, at the start of a turn, a booster the player owns is tapped on the booster bar;
    // true when it was.
    bool UseBooster();
    void WaitForLevel();
    void Play();
    void Aim();
    // Takes the continue offer when it is up; true while the popup finger is at work.
    bool AnswerOffer();
    // Answers the win or lose popup; true while that keeps the level going.
    bool AnswerResultPopup();
    // After a retry: passes the start popup until the level runs again; true until then.
    bool PassRetry(const GameState* state);
    void Leave();
    void Finish(std::string result, GameResultType outcome = GameResultType::None);
    void GiveUp();
    void PrintLine(LevelResult& r);

    LevelRange m_range;
    int m_level = 0;
    Phase m_phase = Phase::WaitForShell;
    ErrorLogCounter m_errors;
    int m_levelStartFrame = 0;
    int m_levelStartErrors = 0;
    int m_playsBefore = 0;  // the level's saved play count when it was opened
    int m_lockedFrames = 0;
    bool m_wasRunning = false;  // the level has been seen running
    int m_phaseFrames = 0;
    engine::Ref<BaseScene> m_leftScene;  // the scene a new level replaces
    engine::Ref<BaseScene> m_playScene;  // the level being played
    std::vector<LevelResult> m_levelResults;
    engine::InputEvents* m_input = nullptr;  // the world's input queue, where the hand's touches go
    TurretHand m_hand;
    StartPopupHand m_popupHand;
    UiFinger m_uiFinger;          // on the tutorials and the booster bar
    bool m_boosterTried = false;  // once a turn
    PopupHand m_resultHand;
    bool m_retried = false;          // the level was retried once already
    bool m_answeredResult = false;   // the win or lose popup of the result was answered
    bool m_awaitingRestart = false;  // retry was tapped; the level has not started again yet
    int m_shotsBefore = 0;           // shots of the plays before the retry
    MapHand m_mapHand;
    bool m_hasOpenedFirst = false;        // the levels before the first have been opened
    std::optional<AimChooser> m_chooser;  // on the board of the level being played
    std::vector<AimChooser::Candidate> m_candidates;
    bool m_swappedThisTurn = false;  // one swap a shot, so two bubbles never swap back and forth
};

}  // namespace KelvoGame::Bubble::AutoPlay
