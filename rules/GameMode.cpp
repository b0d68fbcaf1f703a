#include "rules/GameMode.h"

#include <algorithm>

#include "board/BubbleEntity.h"
#include "board/BubbleManager.h"
#include "board/GameLevel.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Time.h"

namespace KelvoGame::Bubble::Play {

void GameMode::OnShootBubble(BubbleEntity& bubble, engine::Vector2, float) {
    GameLevel* level = CachedComponent<GameLevel>::Instance();
    if (!level) return;
    GameContext& context = level->m_gameContext();
    context.m_shootHistory.push_back(bubble.m_typeColor());
    context.m_shootingBubbleList.push_back(&bubble);
}

void GameMode::OnShootBubbleFinish(BubbleEntity& bubble) {
    GameLevel* level = CachedComponent<GameLevel>::Instance();
    if (!level) return;
    GameContext::BubbleList& inFlight = level->m_gameContext().m_shootingBubbleList;
    const auto found = std::find(inFlight.begin(), inFlight.end(), &bubble);
    if (found != inFlight.end()) inFlight.erase(found);
}

void GameMode::FixedUpdate() {
    const GameState* state = CachedComponent<GameState>::Instance();
    if (state && state->m_resultType() != GameResultType::None) return;
    if (BubbleManager* manager = CachedComponent<BubbleManager>::Instance())
        manager->TickBubbleFixedUpdate(engine::Time::fixedDeltaTime());
}

}  // namespace KelvoGame::Bubble::Play
