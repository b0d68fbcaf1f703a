/*
 * Resets the blackboard between games and lengthens the holds on hang search and scroll.
 */
#include "board/GameContext.h"

#include <algorithm>

namespace KelvoGame::Bubble {

void GameContext::Init() {
    m_playerBubbleQueue = {};
    m_bubbleEffectQueue = {};
    m_shootingBubbleList.clear();
    m_shootHistory.clear();
    m_dirtyFlag = 0;
    m_userReplenishmentCount = 0;
}

// With 0.5 left, a request for 0.2 answers 0.5; a hold suspended at -1 is ended by a request for
// 0.
float GameContext::BlockHang(float delay) {
    m_blockHangDelayTime = std::max(m_blockHangDelayTime, delay);
    return m_blockHangDelayTime;
}

float GameContext::BlockScroll(float delay) {
    m_blockScrollDelayTime = std::max(m_blockScrollDelayTime, delay);
    return m_blockScrollDelayTime;
}

}  // namespace KelvoGame::Bubble
