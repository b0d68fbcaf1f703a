/*
 * Walks from the main menu to a level's start popup through a queue of pointer and key events.
 * Each Step either sends one queued event, counts down a pause, or, when both are used up, looks
 * at the current scene and queues the next gesture. Nothing is planned ahead: after each tap or
 * drag the screen is read afresh, so a gesture that had no effect is simply chosen again. Reset
 * must name the level before the first Step.
 */
#include "scenes/autoplay/MapHand.h"

#include <algorithm>
#include <cmath>

#include "app/LevelManager.h"
#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "core/ObjectEnabler.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "scenes/ScreenPoint.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/gameui/UIUnlockItemPopup.h"
#include "ui/inout/UIButton.h"
#include "ui/levelselect/LevelWorldUIManager.h"
#include "ui/levelselect/MapCharacter.h"
#include "ui/levelselect/MapEpisodeManager.h"
#include "ui/levelselect/MapLevelItem.h"
#include "ui/levelselect/UIMapLevelItem.h"
#include "ui/startgame/UIStartGamePopup.h"

namespace KelvoGame::Bubble::AutoPlay {

namespace {

using Type = engine::InputEvents::Type;

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

}  // namespace

void MapHand::Reset(int level) {
    m_level = level;
    m_touches.clear();
    m_settle = 0;
    m_quietFrames = 0;
    // An icon height left from another level could pass for a map that no longer moves.
    m_lastIconY.reset();
}

void MapHand::Tap(engine::Vector2 at) {
    m_touches.push_back({Type::TouchDown, at});
    m_touches.push_back({Type::TouchUp, at});
    // Set now but counted down only once the queue is empty, so the pause starts after the
    // release.
    m_settle = kSettleFrames;
}

void MapHand::Drag(engine::Vector2 from, engine::Vector2 to) {
    m_touches.push_back({Type::TouchDown, from});
    // Sixteen equal steps: a drag of 400 pixels moves 25 a frame and ends exactly on the target.
    for (int i = 1; i <= kDragMoves; ++i)
        m_touches.push_back({Type::TouchMove, from + (to - from) * (static_cast<float>(i) / kDragMoves)});
    for (int i = 0; i < kDragHold; ++i)
        m_touches.push_back({Type::TouchMove, to});
    m_touches.push_back({Type::TouchUp, to});
    // A drag does not reset the quiet count, so this pause is what gives the map time to rest
    // before the icon is measured again.
    m_settle = kQuietFrames;
}

MapHand::State MapHand::Step(engine::InputEvents& events) {
    // Queued events go first, whatever the scene does meanwhile, so each press gets its release.
    if (!m_touches.empty()) {
        const Touch touch = m_touches.front();
        m_touches.pop_front();
        if (touch.type == Type::TouchDown) events.TouchDown(kFingerId, touch.at);
        if (touch.type == Type::TouchMove) events.TouchMove(kFingerId, touch.at);
        if (touch.type == Type::TouchUp) events.TouchUp(kFingerId, touch.at);
        if (touch.type == Type::KeyDown) events.KeyDown(engine::KeyCode::Escape);
        if (touch.type == Type::KeyUp) events.KeyUp(engine::KeyCode::Escape);
        return State::Walking;
    }
    if (m_settle > 0) {
        --m_settle;
        return State::Walking;
    }
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    // During a scene change there is no scene to act on, and the hand waits.
    BaseScene* scene = scenes && !scenes->IsInSceneTransition() ? scenes->CurrentScene() : nullptr;
    if (!scene) return State::Walking;
    if (scene->SceneType() == SceneInfo::Type::MainMenu) return OnMenu();
    if (scene->SceneType() == SceneInfo::Type::Level) return OnLevelSelect();
    return State::Walking;
}

MapHand::State MapHand::OnMenu() {
    const engine::GameObject* play = engine::GameObject::Find("Play");
    // The quiet check stands first so that its count goes on in frames where the play button is
    // not found.
    if (!ScreenIsQuiet() || !play) return State::Walking;
    if (const std::optional<engine::Vector2> at = ScreenPointOf(*play)) Tap(*at);
    return State::Walking;
}

// The screen has opened: no walk, no touch blocker, nothing moving for a few frames.
bool MapHand::ScreenIsQuiet() {
    // Either of these may be absent, as on a screen without a map; what is absent counts as still.
    const auto* world = CachedComponent<LevelSelect::LevelWorldUIManager>::Instance();
    const auto* marker = CachedComponent<LevelSelect::MapCharacter>::Instance();
    const bool blocked = world && world->m_canvasLockObject && world->m_canvasLockObject->activeSelf();
    const bool still = !blocked && !(marker && marker->m_isMoving()) &&
                       !(world && world->m_inputEnabler && world->m_inputEnabler->IsRunning());
    // One restless frame starts the count again, so the quiet frames must be consecutive.
    m_quietFrames = still ? m_quietFrames + 1 : 0;
    return m_quietFrames >= kQuietFrames;
}

MapHand::State MapHand::OnLevelSelect() {
    if (!ScreenIsQuiet()) return State::Walking;
    UI::UIManager* popups = CachedComponent<UI::UIManager>::Instance();
    const std::vector<UI::UIPopup*> stack = popups ? popups->StackedPopups() : std::vector<UI::UIPopup*>{};
    if (UI::UIPopup* top = stack.empty() ? nullptr : stack.back(); top && top->gameObject()->activeSelf()) {
        if (auto* start = top->GetComponent<GameUI::UIStartGamePopup>()) {
            // A start popup for another level, or one without settings yet, falls through to the
            // back key below.
            const auto& settings = start->m_gamePlaySettings();
            if (settings && settings->m_levelName == m_level) return State::AtStart;
        } else if (auto* item = top->GetComponent<GameUI::UIUnlockItemPopup>();
                   item && item->m_continueButton) {
            if (const std::optional<engine::Vector2> at =
                    ScreenPointOf(*item->m_continueButton->gameObject()))
                Tap(*at);
            return State::Walking;
        }
        // Anything else on top goes the way a player sends it: with the back key.
        m_touches.push_back({Type::KeyDown, {}});
        m_touches.push_back({Type::KeyUp, {}});
        m_settle = kSettleFrames;
        return State::Walking;
    }
    auto* episodes = CachedComponent<LevelSelect::MapEpisodeManager>::Instance();
    LevelSelect::MapLevelItem* anchor = episodes ? episodes->GetMapLevelItem(m_level) : nullptr;
    // Without an icon there is nothing to drag to or tap, so waiting longer would not help.
    if (!anchor) return State::Lost;
    LevelManager* levels = LevelManager::Instance();
    // Unlocking must come before the icon is tapped; a level without a status is left as it is.
    if (const LevelItemStatus* status = levels ? levels->GetLevelStatus(m_level) : nullptr;
        status && !status->m_isUnlocked) {
        levels->UnLockLevel(m_level, 0);
        episodes->UpdateUIForLevel(m_level);
    }
    const std::optional<engine::Vector2> icon = ScreenPointOf(*anchor->gameObject());
    if (!icon) return State::Lost;
    const engine::Vector2 screen = ScreenSize();
    // Near an end of the map the icon cannot come to the middle: the last drag left it where it was.
    const bool stuckAtEnd = m_lastIconY && std::fabs(*m_lastIconY - icon->y) < 2.0f;
    // On a screen 1000 high the icon must stand between 300 and 700, or between 100 and 900 once a
    // drag has moved it by less than 2 pixels.
    const float band = stuckAtEnd ? kEndBand : kBand;
    if (icon->y >= screen.y * band && icon->y <= screen.y * (1.0f - band)) {
        Tap(*icon);
        return State::Walking;
    }
    // Kept before the drag, to be compared with the height found after it.
    m_lastIconY = icon->y;
    // Drag the map so that the icon comes to the middle, at most half a screen at a time.
    const float wanted = std::clamp(screen.y / 2.0f - icon->y, -screen.y / 2.0f, screen.y / 2.0f);
    // The drag is centred on the screen, so both ends stay inside it. At height 1000 an icon at
    // 900 wants -400: the finger goes from 700 to 300. An icon at 1600 is cut to -500, from 750 to
    // 250, and needs further drags.
    const engine::Vector2 from{screen.x / 2.0f, screen.y / 2.0f - wanted / 2.0f};
    Drag(from, {from.x, from.y + wanted});
    return State::Walking;
}

}  // namespace KelvoGame::Bubble::AutoPlay
