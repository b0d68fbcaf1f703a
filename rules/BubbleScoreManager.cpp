#include "rules/BubbleScoreManager.h"

#include "core/CurrentEventManager.h"
#include "core/event/play/OnGameStartEvent.h"

namespace KelvoGame::Bubble::Play {

void BubbleScoreManager::OnEnable() {
    if (_subscribed) return;
    _subscribed = true;
    CurrentEventManager::GetInstance().Subscribe(this, &BubbleScoreManager::OnGameStart);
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

int BubbleScoreManager::AddScoredBubble(BubbleEntity&) {
    AddScore(kMatchedBubbleScore);
    return kMatchedBubbleScore;
}

}  // namespace KelvoGame::Bubble::Play
