/*
 * Draws an immediate-mode panel from live play data: each GUI pass looks the scene, trackers and
 * goal up again and keeps only the shown flag between passes. Update flips that flag and OnGUI
 * reads it. Outside a running game the panel shrinks to its first line.
 */
#include "presentation/GamePlayDebug.h"

#include <string>

#include "app/Player.h"
#include "board/BubbleTracker.h"
#include "board/GameLevel.h"
#include "board/GamePlayScene.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "engine/debug/DebugGui.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "goals/CollectionGameTarget.h"
#include "rules/ComboTracker.h"
#include "rules/GameMode.h"

namespace KelvoGame::Bubble::Play {

namespace {

constexpr engine::KeyCode kToggleKey = engine::KeyCode::F2;
constexpr float kMargin = 5.0f;  // screen pixels
constexpr float kWidth = 220.0f;

}  // namespace

void GamePlayDebug::OnEnable() {
    // A scene that is already assigned is kept; only an empty reference is filled.
    if (!gamePlay) gamePlay = GamePlayScene::Instance();
}

void GamePlayDebug::Update() {
    if (engine::Input::GetKeyDown(kToggleKey)) _isShown = !_isShown;
}

void GamePlayDebug::OnGUI(engine::DebugGui& gui) {
    if (!_isShown) return;
    const GamePlayScene* scene = gamePlay.get();
    // A missing scene or state counts as not running, so the panel can be drawn before play
    // exists.
    const GameState* state = scene ? scene->m_gameState() : nullptr;
    const bool running = state && state->m_state() == GameState::State::Running;
    // The margin is taken off twice, for top and bottom: a screen 720 pixels high gives an area of
    // 710.
    gui.BeginArea({kMargin, kMargin, kWidth, static_cast<float>(engine::Screen::height()) - 2.0f * kMargin},
                  true);
    gui.Label(std::string("isStarted = ") + (running ? "True" : "False"));
    if (running) {
        const BubbleTracker* tracker = CachedComponent<BubbleTracker>::Instance();
        const ComboTracker* combo = CachedComponent<ComboTracker>::Instance();
        gui.Label("stockcount = " + std::to_string(tracker ? tracker->m_stockBubbleCount() : 0));
        gui.Label("comboCount = " + std::to_string(combo ? combo->m_comboCount() : 0));
        // The goal's label appears only when the mode's target is a collection goal; for another
        // target, or no mode, the line is left out.
        const GameMode* mode = GamePlayScene::m_gameMode();
        if (const auto* collection =
                mode ? dynamic_cast<const CollectionGameTarget*>(mode->m_gameTarget()) : nullptr)
            gui.Label("collection count = " + std::to_string(collection->m_collectionCount()));
        GameLevel* level = GamePlayScene::m_gameLevel();
        gui.Label("bubble logic count " + std::to_string(level ? level->m_bubbleLists().Count() : 0));
        gui.Label("QualityLevel is " + std::to_string(engine::QualitySettings::GetQualityLevel()));
        const std::vector<std::string>& names = engine::QualitySettings::names();
        // A button's place in the list is the quality level it sets.
        for (std::size_t index = 0; index < names.size(); ++index)
            if (gui.Button(names[index]))
                engine::QualitySettings::SetQualityLevel(static_cast<int>(index), true);
        // The button is tested first because that call also draws it; with the player test in
        // front, it would vanish when there is no player.
        if (gui.Button("Unlock All GameItem") && Player::HasInstance()) {
            Player* player = Player::Instance();
            for (GameItem::Type item :
                 {GameItem::Type::Award10, GameItem::Type::BombBubble, GameItem::Type::FireBubble,
                  GameItem::Type::Shield, GameItem::Type::RainbowBuble})
                player->UnlockItem(item);
        }
    }
    // Closes the area on both paths, running or not, so no return may be added after BeginArea.
    gui.EndArea();
}

}  // namespace KelvoGame::Bubble::Play
