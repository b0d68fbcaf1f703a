/*
 * Gives handlers their shared lookups and the countdown for held searches.
 */
#include "rules/handler/GameHandler.h"

#include "board/GameFactory.h"
#include "board/GameLevel.h"
#include "engine/runtime/Time.h"

namespace KelvoGame::Bubble::Play {

void GameHandler::OnEnable() {
    if (_enabledOnce) return;
    // Set before the call, so enabling again from inside it can't repeat the lookups.
    _enabledOnce = true;
    OnFirstEnable();
}

void GameHandler::OnFirstEnable() {
    m_gamelevel = engine::Object::FindObjectOfType<GameLevel>();
    m_gameContext = m_gamelevel ? &m_gamelevel->m_gameContext() : nullptr;
    m_bubbleFactory = engine::Object::FindObjectOfType<GameFactory>();
}

bool GameHandler::HoldRunsOut(float& hold) {
    constexpr float kSuspended = -1.0f;
    if (hold == kSuspended) return false;
    if (hold > 0.0f) {
        // A hold of 0.05 at 0.02 a frame leaves 0.03, then 0.01, and runs out on the third call.
        hold -= engine::Time::deltaTime();
        if (hold > 0.0f) return false;
    }
    hold = 0.0f;
    return true;
}

}  // namespace KelvoGame::Bubble::Play
