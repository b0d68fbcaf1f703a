/*
 * Plays a range of levels through touches, one step per frame. Frame runs the method of the
 * current phase: reach the level on the map, pass its start popup, wait for the play scene, shoot
 * until a result stands, then leave. Finish closes a level from any of these phases by appending
 * its result and switching to Leaving; Leave prints it and moves on to the next level or ends the
 * run. The last entry of m_levelResults is therefore the level being left, and m_phaseFrames
 * restarts with each new phase to time its waits.
 */
#include "scenes/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/GameApp.h"
#include "app/LevelManager.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "board/BubbleEntity.h"
#include "board/BubbleFinder.h"
#include "board/GameLevel.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "goals/PanelState.h"
#include "presentation/BoosterBarManager.h"
#include "presentation/GamePlayUIManager.h"
#include "presentation/UIBooster3.h"
#include "presentation/UIBoosterBar3.h"
#include "presentation/widget/UIProgressBar.h"
#include "rules/BubbleScoreManager.h"
#include "rules/logic/LogicManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UIFreeVideoPopup.h"
#include "ui/gameui/UILoseNativeAdsPanel.h"
#include "ui/gameui/UILoseNoneNativeAdsPanel.h"
#include "ui/gameui/UILosePopup.h"
#include "ui/gameui/UIWinNativeAdsPanel.h"
#include "ui/gameui/UIWinNoneNativeAdsPanel.h"
#include "ui/gameui/UIWinPopup.h"
#include "ui/inout/UIInOutAnimation.h"
#include "ui/startgame/UIStartGamePopup.h"

namespace KelvoGame::Bubble::AutoPlay {

namespace {

constexpr const char* kNotOpened = "NotOpened";
constexpr const char* kLeft = "Left";
constexpr int kBuyOneIn = 3;
constexpr int kBoosterOneIn = 6;  // turns
constexpr int kOfferedSlots = 3;

const char* ResultName(GameResultType result) {
    switch (result) {
        case GameResultType::Win:
            return "Win";
        case GameResultType::Lost:
            return "Lost";
        case GameResultType::Surrender:
            return "Surrender";
        case GameResultType::None:
            break;
    }
    return "None";
}

SceneManager* Scenes() {
    return CachedComponent<SceneManager>::Instance();
}

// Null when the manager, the popup or the component on it is absent, so callers need one test.
// Whether the popup is showing is not looked at; callers check that themselves.
template <typename T>
T* PopupContent(UI::UIPopupNameType name) {
    const UI::UIManager* popups = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr;
    UI::UIPopup* popup = popups ? popups->GetPopupByName(name) : nullptr;
    return popup ? popup->GetComponent<T>() : nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(LevelRange range) : m_range(range), m_level(range.first) {}

std::string AutoPlayer::FormatLine(const LevelResult& r) {
    return "level " + std::to_string(r.level) + ": " + r.result + " score " + std::to_string(r.score) +
           " stars " + std::to_string(r.stars) + " coins " + std::to_string(r.coins) + " boosters " +
           std::to_string(r.boosters) + " shots " + std::to_string(r.shots) + " frames " +
           std::to_string(r.frames) + " errors " + std::to_string(r.errors);
}

// Win, Lost, Win with one error in total gives "autoplay: 3 levels: 2 Win, 1 Lost; 1 errors".
std::string AutoPlayer::FormatSummary(const std::vector<LevelResult>& results) {
    std::vector<std::pair<std::string, int>> counts;  // in the order the results first came
    int errors = 0;
    for (const LevelResult& r : results) {
        errors += r.errors;
        auto found = std::ranges::find(counts, r.result, &std::pair<std::string, int>::first);
        if (found == counts.end())
            counts.emplace_back(r.result, 1);
        else
            ++found->second;
    }
    std::string line =
        "autoplay: " + std::to_string(results.size()) + (results.size() == 1 ? " level:" : " levels:");
    for (std::size_t i = 0; i < counts.size(); ++i)
        line += (i ? ", " : " ") + std::to_string(counts[i].second) + " " + counts[i].first;
    return line + "; " + std::to_string(errors) + " errors";
}

void AutoPlayer::Frame(engine::World& world) {
    engine::InputSystem* input = world.GetSystem<engine::InputSystem>();
    // Fetched anew each frame. While it is null no hand is stepped, and the waiting phases run
    // into their frame limits instead of hanging.
    m_input = input ? &input->events() : nullptr;
    // Counted before the step, so a phase sees 1 on its first frame.
    ++m_phaseFrames;
    switch (m_phase) {
        case Phase::WaitForShell:
            OpenLevel();
            break;
        case Phase::Reaching:
            ReachLevel();
            break;
        case Phase::StartPopup:
            PassStartPopup();
            break;
        case Phase::Opening:
            WaitForLevel();
            break;
        case Phase::Playing:
            Play();
            break;
        case Phase::Leaving:
            Leave();
            break;
        case Phase::Done:
            break;
    }
}

// Waits until the shell can open a level, then notes the starting values that the level's figures
// are later measured against. A failed start or a wait of kFrameLimit frames ends the whole run,
// not just this level.
void AutoPlayer::OpenLevel() {
    const GameApp* app = engine::Object::FindObjectOfType<GameApp>();
    if ((app && app->m_hasStartFailed) || m_phaseFrames >= kFrameLimit) {
        GiveUp();
        return;
    }
    SceneManager* scenes = Scenes();
    LevelManager* levels = LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
    // The kernel is still starting, or a switch is under way.
    if (!scenes || !scenes->CurrentScene() || scenes->IsInSceneTransition() || !levels ||
        !levels->m_levelInfoIsLoaded)
        return;
    // Back from a level, the play scene may still stand a few frames before the shell starts its way to
    // the level select.
    if (scenes->CurrentScene()->SceneType() == SceneInfo::Type::GamePlay) return;
    if (!m_hasOpenedFirst) {
        // A test aid: a run that starts further on finds the levels before its first open.
        for (int n = 1; n <= m_range.first; ++n)
            levels->UnLockLevel(n, 0);
        m_hasOpenedFirst = true;
    }
    // Frames and errors are reported as differences from these two values, so they must be taken
    // before the first step towards the level.
    m_levelStartFrame = engine::Time::frameCount();
    m_levelStartErrors = m_errors.m_errorCount();
    m_lockedFrames = 0;
    m_wasRunning = false;
    m_retried = false;
    m_awaitingRestart = false;
    m_shotsBefore = 0;
    // PrintLine compares the play count with this one to tell whether this play was saved. A level
    // without a status starts from 0.
    const LevelItemStatus* status = levels->GetLevelStatus(m_level);
    m_playsBefore = status ? status->m_playCount() : 0;
    m_mapHand.Reset(m_level);
    m_phase = Phase::Reaching;
    m_phaseFrames = 0;
}

void AutoPlayer::ReachLevel() {
    // Missing input counts as still walking, so it ends as stuck at the limit and not as a level
    // that could not be opened.
    const MapHand::State state = m_input ? m_mapHand.Step(*m_input) : MapHand::State::Walking;
    if (state == MapHand::State::Lost) {
        Finish(kNotOpened);
        return;
    }
    if (state == MapHand::State::Walking) {
        if (m_phaseFrames >= kLockedFrameLimit) Finish(kStuck);
        return;
    }
    // Remembered so that WaitForLevel can tell the scene being left from the one that follows it.
    m_leftScene = Scenes() ? Scenes()->CurrentScene() : nullptr;
    // One level in three, one of the offered items is bought when the coins cover it.
    const bool buys = engine::Random::Range(0, kBuyOneIn) == 0;
    // A slot from 0 to 2, or -1 to buy nothing.
    m_popupHand.Reset(buys ? engine::Random::Range(0, kOfferedSlots) : -1);
    m_phase = Phase::StartPopup;
    m_phaseFrames = 0;
}

void AutoPlayer::PassStartPopup() {
    const UI::UIManager* manager = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr;
    const UI::UIPopup* shown = manager ? manager->GetPopupByName(UI::UIPopupNameType::StartGame) : nullptr;
    auto* popup = shown ? shown->GetComponent<GameUI::UIStartGamePopup>() : nullptr;
    // The popup must stay up until the hand is done with it; if it goes earlier the level counts
    // as not opened. The test comes before the step because the step needs a live popup.
    if (!popup || !popup->gameObject()->activeSelf()) {
        Finish(kNotOpened);
        return;
    }
    if (m_input && m_popupHand.Step(*m_input, *popup)) {
        m_phase = Phase::Opening;
        m_phaseFrames = 0;
        return;
    }
    if (m_phaseFrames >= kLockedFrameLimit) Finish(kStuck);
}

void AutoPlayer::WaitForLevel() {
    SceneManager* scenes = Scenes();
    // Null during a switch, so a scene is judged only once the switch is over.
    BaseScene* current = scenes && !scenes->IsInSceneTransition() ? scenes->CurrentScene() : nullptr;
    if (current && current != m_leftScene.get()) {
        if (current->SceneType() != SceneInfo::Type::GamePlay) {
            // The play scene refused the level and went back to the level select.
            Finish(kNotOpened);
            return;
        }
        m_playScene = current;
        m_phase = Phase::Playing;
        m_phaseFrames = 0;
        return;
    }
    // Measured from the level's start, not the phase's, so the walk on the map and the start popup
    // use up the same allowance.
    if (engine::Time::frameCount() - m_levelStartFrame >= kFrameLimit) Finish(kStuck);
}

// The order of the checks matters: a vanished scene first, then offers and a pending retry, then
// the result, then tutorials, and the turret last. Each earlier case takes the frame for itself,
// so no shot is aimed while a popup is being answered.
void AutoPlayer::Play() {
    SceneManager* scenes = Scenes();
    if (!m_playScene || !scenes || scenes->CurrentScene() != m_playScene.get()) {
        // Gone before it ever ran: the play scene refused the level during its set-up.
        Finish(m_wasRunning ? kLeft : kNotOpened);
        return;
    }
    const GameState* state = CachedComponent<GameState>::Instance();
    // Stays true once the level has run; it separates a level that was left from one that never
    // opened.
    m_wasRunning = m_wasRunning || (state && state->m_state() == GameState::State::Running);
    // Must come before the result is read: during a retry the old loss still stands and would
    // finish the level a second time.
    if (AnswerOffer() || PassRetry(state)) return;
    if (state && state->m_resultType() != GameResultType::None) {
        Finish(ResultName(state->m_resultType()), state->m_resultType());
        return;
    }
    if (PassTutorial()) return;
    if (m_uiFinger.m_isBusy()) {
        if (m_input) m_uiFinger.Step(*m_input);
        return;
    }
    // A shot in progress leaves m_lockedFrames as it is. The count grows only while the hand is
    // idle and the turret refuses, and returns to 0 when it can shoot, so it measures one unbroken
    // wait.
    if (m_hand.m_isBusy()) {
        if (m_input) m_hand.Step(*m_input);
    } else if (TurretHand::CanShoot()) {
        m_lockedFrames = 0;
        Aim();
    } else {
        ++m_lockedFrames;
    }
    // Two limits guard the level: its whole length since opening, and a single wait for the
    // turret. The blocker is read before Finish so that the warning names the state that caused
    // the stop.
    const bool tooLong = engine::Time::frameCount() - m_levelStartFrame >= kFrameLimit;
    if (!tooLong && m_lockedFrames < kLockedFrameLimit) return;
    const char* blocker = TurretHand::Blocker();
    const Play::LogicManager* logic = CachedComponent<Play::LogicManager>::Instance();
    engine::Log::Warning("autoplay: level ", m_level,
                         tooLong ? " takes too long" : " waits too long for its turret", "; now ",
                         blocker ? blocker : "the turret would shoot", ", shoot-block bits ",
                         logic ? logic->m_shootLogic().m_blockReason : 0);
    Finish(kStuck);
}

// Returns true when a tutorial popup or a running tap takes the frame, which holds back the
// aiming.
bool AutoPlayer::PassTutorial() {
    if (!m_input) return false;
    // UseBooster taps with the same finger, so its taps are carried to their end here too.
    if (m_uiFinger.m_isBusy()) {
        m_uiFinger.Step(*m_input);
        return true;
    }
    const UI::UIManager* manager = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr;
    if (!manager) return false;
    // Covers the enum values from Toturial1 to TaskHint inclusive, so a popup name added between
    // them is tapped away as a tutorial as well.
    for (int name = static_cast<int>(UI::UIPopupNameType::Toturial1);
         name <= static_cast<int>(UI::UIPopupNameType::TaskHint); ++name) {
        const UI::UIPopup* popup = manager->GetPopupByName(static_cast<UI::UIPopupNameType>(name));
        if (!popup || !popup->gameObject()->activeSelf() || !popup->m_mainAnimation) continue;
        // While the popup still animates in it is not tapped, but it keeps the frame all the same.
        if (!popup->m_mainAnimation->IsAnimating(UI::InOut::UIAnimationType::In))
            m_uiFinger.Tap(*m_input, *popup->m_mainAnimation);
        return true;
    }
    return false;
}

// Returns true when a booster tap has begun; the aiming then waits for a later frame. Otherwise
// the turn goes on with a normal shot.
bool AutoPlayer::UseBooster() {
    if (m_boosterTried || !m_input) return false;
    // Set before the conditions, so a turn gets one try whatever its outcome. Aim clears it when a
    // shot begins; without it the one-in-six draw would be repeated on each frame the turret is
    // ready.
    m_boosterTried = true;
    const BubbleEntity* front = TurretHand::FrontBubble();
    const auto* bar = engine::Object::FindObjectOfType<Play::UIBoosterBar3>();
    if (!front || front->m_bubbleType() != BubbleType::RegularBubble || !bar ||
        bar->m_state() != PanelState::Openned)
        return false;
    if (engine::Random::Range(0, kBoosterOneIn) != 0) return false;
    std::vector<const Play::UIBooster3*> owned;
    // The bar's slots are read in order until the first null one.
    for (int i = 0; const Play::UIBooster3* booster = bar->GetBooster(i); ++i) {
        const GameItem::Type item = booster->GetGameItemType();
        if (item == GameItem::MagicBottle || !booster->m_button || !booster->m_button->interactable() ||
            !booster->gameObject()->activeInHierarchy())
            continue;
        owned.push_back(booster);
    }
    if (owned.empty()) return false;
    m_uiFinger.Tap(*m_input, *owned[engine::Random::Range(0, static_cast<int>(owned.size()))]);
    return true;
}

// Decides one turn: a booster if the draw allows it, else a swap if the second bubble scores
// better, else the shot. A booster or a swap ends the call, and the turn resumes here once the
// turret is ready again.
void AutoPlayer::Aim() {
    if (UseBooster()) return;
    BubbleEntity* shot = TurretHand::FrontBubble();
    if (!m_chooser) {
        BubbleFinder* finder = CachedComponent<BubbleFinder>::Instance();
        GameLevel* level = CachedComponent<GameLevel>::Instance();
        // Made at the first aim and kept for the level. It holds references to the finder and the
        // level, which is why Finish drops it.
        if (finder && level) m_chooser.emplace(*finder, *level);
    }
    TurretHand::PredictFan(m_candidates);
    std::optional<AimChooser::Candidate> choice;
    if (m_chooser && shot) {
        choice = m_chooser->Choose(*shot, m_candidates);
        // Once a turn, the bubble behind goes first when it would do better; the swap takes a tap.
        BubbleEntity* next = TurretHand::SecondBubble();
        if (!m_swappedThisTurn && next && next->m_bubbleColor != shot->m_bubbleColor) {
            // Saved first, because the next Choose overwrites the chooser's best score. The front
            // bubble's choice is a copy and stays valid if no swap follows.
            const int frontScore = m_chooser->m_bestScore();
            m_chooser->Choose(*next, m_candidates);
            // The second bubble must be strictly better, so a tie keeps the front one. If the hand
            // does not take the tap, the front bubble is shot as chosen.
            if (m_chooser->m_bestScore() > frontScore && m_hand.Tap()) {
                m_swappedThisTurn = true;
                if (m_input) m_hand.Step(*m_input);
                return;
            }
        }
    }
    // With nothing foreseen the shot goes straight up: it still ends the turn.
    if (!m_hand.Begin(choice ? choice->dir : engine::Vector2::up())) return;
    // Cleared only after the hand has accepted the shot, so a refused one does not grant a second
    // swap or booster try in the same turn.
    m_swappedThisTurn = false;
    m_boosterTried = false;
    if (m_input) m_hand.Step(*m_input);
}

// Returns true while an answer is under way, which keeps Play from doing anything else in that
// frame.
bool AutoPlayer::AnswerOffer() {
    if (m_resultHand.m_isBusy()) {
        if (m_input) m_resultHand.Step(*m_input);
        return true;
    }
    if (!m_resultHand.IsSettled(UI::UIPopupNameType::FreeVideoSupplement)) return false;
    const auto* offer = PopupContent<GameUI::UIFreeVideoPopup>(UI::UIPopupNameType::FreeVideoSupplement);
    // The free button is tried first and the coin button only if that tap is not taken. If neither
    // is, the result is false and play goes on.
    if (!offer ||
        (!m_resultHand.Tap(offer->m_buttonFree.get()) && !m_resultHand.Tap(offer->m_buttonCoin.get())))
        return false;
    if (m_input) m_resultHand.Step(*m_input);
    return true;
}

// Bridges the time between tapping retry and the restarted level. It holds the frame even when the
// start popup is not up, since the old result could otherwise be read as a new one.
bool AutoPlayer::PassRetry(const GameState* state) {
    if (!m_awaitingRestart) return false;
    // The lost result stands until the level has begun again.
    if (!state || state->m_resultType() == GameResultType::None) {
        m_awaitingRestart = false;
        return false;
    }
    auto* start = PopupContent<GameUI::UIStartGamePopup>(UI::UIPopupNameType::StartGame);
    if (start && start->gameObject()->activeSelf() && m_input) m_popupHand.Step(*m_input, *start);
    return true;
}

// Taps next after a win; after a loss it taps retry once per level and then menu. It reads the
// last result, so Finish must have run before. False means nothing could be tapped yet, and Leave
// asks again on a later frame while it is still waiting.
bool AutoPlayer::AnswerResultPopup() {
    if (m_resultHand.m_isBusy()) {
        if (m_input) m_resultHand.Step(*m_input);
        return true;
    }
    const bool won = m_levelResults.back().outcome == GameResultType::Win;
    const UI::UIPopupNameType name = won ? UI::UIPopupNameType::Win : UI::UIPopupNameType::Lose;
    if (!m_resultHand.IsSettled(name)) return false;
    bool tapped = false;
    if (won) {
        if (const auto* win = PopupContent<GameUI::UIWinPopup>(name)) {
            const GameUI::UIWinPanel* panel =
                win->m_isNativeAdsMode
                    ? static_cast<const GameUI::UIWinPanel*>(win->m_winNativeAdsPanel.get())
                    : static_cast<const GameUI::UIWinPanel*>(win->m_winNoneNativeAdsPanel.get());
            tapped = panel && m_resultHand.Tap(panel->m_buttonNext.get());
        }
    } else if (const auto* lose = PopupContent<GameUI::UILosePopup>(name)) {
        const GameUI::UILosePanel* panel =
            lose->m_isNativeAdsMode
                ? static_cast<const GameUI::UILosePanel*>(lose->m_loseNativeAdsPanel.get())
                : static_cast<const GameUI::UILosePanel*>(lose->m_loseNoneNativeAdsPanel.get());
        if (panel && !m_retried && m_resultHand.Tap(panel->m_buttonRetry.get())) {
            // Played again in place: the level's line waits for the end of the retry.
            m_retried = true;
            m_awaitingRestart = true;
            // Finish adds this to the shot history's size: 12 shots kept here and 9 in the history
            // at the end of the retry are reported as 21.
            m_shotsBefore = m_levelResults.back().shots;
            // The first result is taken back because Finish appends another one after the retry;
            // keeping it would list the level twice. The level's start frame is not moved, so its
            // frames and its time limit cover both tries.
            m_levelResults.pop_back();
            m_popupHand.Reset(-1);
            m_phase = Phase::Playing;
            m_phaseFrames = 0;
            if (m_input) m_resultHand.Step(*m_input);
            return true;
        }
        tapped = panel && m_resultHand.Tap(panel->m_buttonMenu.get());
    }
    if (!tapped) return false;
    m_answeredResult = true;
    // Restarts the count so that the limit for an answered popup runs from this tap.
    m_phaseFrames = 0;
    if (m_input) m_resultHand.Step(*m_input);
    return true;
}

// Records what the level came to while its objects can still be read, then hands over to Leave.
// Errors and coins are filled in later by PrintLine, which also covers what happens on the way
// out.
void AutoPlayer::Finish(std::string result, GameResultType outcome) {
    m_answeredResult = false;
    // Stops a shot that is still being aimed, so no held touch is carried into the next scene.
    if (m_input) m_hand.Cancel(*m_input);
    m_chooser.reset();
    LevelResult& r = m_levelResults.emplace_back();
    r.level = m_level;
    r.result = std::move(result);
    r.outcome = outcome;
    r.frames = engine::Time::frameCount() - m_levelStartFrame;
    // Without a play scene the level never got under way, so its figures keep their defaults.
    if (m_playScene) {
        if (const Play::BubbleScoreManager* score = CachedComponent<Play::BubbleScoreManager>::Instance())
            r.score = score->m_score();
        if (const auto* screen = CachedComponent<Play::GamePlayUIManager>::Instance())
            if (const Widget::UIProgressBar* bar = screen->m_uiProgressBar())
                r.stars = bar->GetNumStarReached();
        if (GameLevel* level = CachedComponent<GameLevel>::Instance())
            r.shots = m_shotsBefore + static_cast<int>(level->m_gameContext().m_shootHistory.size());
        if (const auto* bar = CachedComponent<Play::BoosterBarManager>::Instance())
            r.boosters = bar->m_usedCount();
    }
    m_phase = Phase::Leaving;
    m_phaseFrames = 0;
}

void AutoPlayer::Leave() {
    // The end of the level (its win or lose sequence, the way back to the level select) is let run out,
    // so that what it logs counts for this level and the next one does not cut into it.
    SceneManager* scenes = Scenes();
    const bool switching = !scenes || scenes->IsInSceneTransition();
    // A true answer returns before the limit is looked at, so a tap in progress is not cut short.
    if (!switching && m_playScene && m_levelResults.back().IsDecided() && AnswerResultPopup()) return;
    const Play::LogicManager* logic =
        switching || !m_playScene ? nullptr : CachedComponent<Play::LogicManager>::Instance();
    // A stuck level is not waited for, since its logic may never come to rest. If its play scene
    // stays up, OpenLevel waits for it to go and ends the run at its own limit.
    const bool stuck = m_levelResults.back().result == kStuck;
    // The win's fountain and falls run before its popup comes; the limit counts once it was answered.
    const int limit = m_answeredResult ? kLeaveFrameLimit : kLockedFrameLimit;
    // Waits while a switch or the level's logic is running, but not beyond the limit, so a
    // sequence that does not end cannot hold up the run.
    if (!stuck && (switching || (logic && logic->IsLogicRunning())) && m_phaseFrames < limit) return;
    PrintLine(m_levelResults.back());
    m_playScene = nullptr;
    if (++m_level > m_range.last) {
        std::printf("%s\n", FormatSummary(m_levelResults).c_str());
        std::fflush(stdout);
        m_phase = Phase::Done;
        return;
    }
    m_phase = Phase::WaitForShell;
    m_phaseFrames = 0;
}

void AutoPlayer::PrintLine(LevelResult& r) {
    // Taken here and not in Finish, so errors logged during the end sequence are included.
    r.errors = m_errors.m_errorCount() - m_levelStartErrors;
    // The end of a win adds to the score after the result is known; what counts is what was saved.
    LevelManager* levels = LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
    const LevelItemStatus* status = levels ? levels->GetLevelStatus(r.level) : nullptr;
    // A higher play count shows that this play was saved. If it is unchanged, the saved values
    // belong to an earlier play, and the figures Finish read from the scene stand.
    if (r.IsDecided() && status && status->m_playCount() > m_playsBefore) {
        r.score = status->m_lastScore;
        r.stars = status->m_lastStars;
    }
    // The coins held after the level, not those it earned.
    r.coins = Player::HasInstance() ? Player::Instance()->m_inventory.GetItemCount(GameItem::Type::Coin) : 0;
    std::printf("%s\n", FormatLine(r).c_str());
    // Flushed line by line, so finished levels are on record even if the process ends early.
    std::fflush(stdout);
}

// Writes a line for each level left in the range, so the summary still accounts for all of them.
void AutoPlayer::GiveUp() {
    engine::Log::Error("autoplay: the game cannot reach level ", m_level, "; the run ends");
    for (; m_level <= m_range.last; ++m_level) {
        LevelResult& r = m_levelResults.emplace_back();
        r.level = m_level;
        r.result = kNotOpened;
        PrintLine(r);
        // Moves the mark forward, so errors counted for one level are not counted again for the
        // next.
        m_levelStartErrors = m_errors.m_errorCount();
    }
    std::printf("%s\n", FormatSummary(m_levelResults).c_str());
    std::fflush(stdout);
    m_phase = Phase::Done;
}

}  // namespace KelvoGame::Bubble::AutoPlay
