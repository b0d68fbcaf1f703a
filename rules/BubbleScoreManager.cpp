/*
 * Keeps the running total in _score, sets it back to 0 when a game starts and raises the change
 * event with the new total after each addition. AddScoredBubble shows the floating points and then
 * goes through AddScore, so listeners hear of both kinds of addition in the same way.
 */
#include "rules/BubbleScoreManager.h"

#include "board/PoolableTemplateDB.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/PoolExtensions.h"
#include "core/event/play/OnGameStartEvent.h"
#include "rules/BubbleAnimationManager.h"

namespace KelvoGame::Bubble::Play {

void BubbleScoreManager::OnEnable() {
    if (_subscribed) return;
    _subscribed = true;
    CurrentEventManager::GetInstance().Subscribe(this, &BubbleScoreManager::OnGameStart);
    // Pooling the labels here spares the first pops from creating them; without a template no pool
    // is made.
    if (EntityBase* label = PoolableTemplateDB::GetTemplateByName(TemplateName::BubbleScore))
        PoolExtensions::CreatePool(label, kScorePoolPreload, 0);
}

void BubbleScoreManager::OnDestroy() {
    if (_subscribed) CurrentEventManager::GetInstance().Unsubscribe(this, &BubbleScoreManager::OnGameStart);
}

void BubbleScoreManager::OnGameStart(const Event::OnGameStartEvent&) {
    _score = 0;
}

void BubbleScoreManager::AddScore(int score) {
    _score += score;
    m_onScoreChangedEvent(_score);
}

int BubbleScoreManager::AddScoredBubble(BubbleEntity& bubble) {
    // The points count even when no animation manager is there to show them.
    if (BubbleAnimationManager* animations = CachedComponent<BubbleAnimationManager>::Instance())
        animations->ShowScoreForMatchedBubble(bubble, kMatchedBubbleScore);
    AddScore(kMatchedBubbleScore);
    return kMatchedBubbleScore;
}

}  // namespace KelvoGame::Bubble::Play
