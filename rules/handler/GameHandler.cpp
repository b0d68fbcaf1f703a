#include "rules/handler/GameHandler.h"

#include "board/GameFactory.h"
#include "board/GameLevel.h"

namespace KelvoGame::Bubble::Play {

void GameHandler::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    OnFirstEnable();
}

void GameHandler::OnFirstEnable() {
    m_gamelevel = engine::Object::FindObjectOfType<GameLevel>();
    m_gameContext = m_gamelevel ? &m_gamelevel->m_gameContext() : nullptr;
    m_bubbleFactory = engine::Object::FindObjectOfType<GameFactory>();
}

}  // namespace KelvoGame::Bubble::Play
