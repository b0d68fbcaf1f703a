/*
 * Holds the filling and the star steps that the win panels share. Fill must come before
 * StartStars, as it clears the old stars and stores the count the routine reads after its delay.
 */
#include "ui/gameui/UIWinPanel.h"

#include "ui/gameui/ResultPanelTexts.h"
#include "ui/gameui/UIWinStarAnimation.h"

namespace KelvoGame::Bubble::GameUI {

void UIWinPanel::Fill(int levelName, int coinReward, bool titleWithWord, engine::Text* bestScore) {
    m_levelName = levelName;
    m_coinReward = coinReward;
    if (m_starAnimation) m_starAnimation->ResetToDefault();
    const ResultPanelTexts texts{m_levelNameText.get(), m_scoreText.get(), bestScore, m_coinRewardText.get()};
    m_starCount = texts.Fill(levelName, coinReward, titleWithWord);
}

void UIWinPanel::OnPopupInComplete() {
    StartStars();
}

void UIWinPanel::StartStars() {
    StartRoutine(StarCoroutine());
}

engine::Routine UIWinPanel::StarCoroutine() {
    co_yield engine::Wait::Seconds(m_delayStarAnimationTime);
    // With no stars to play, the end is still reported, so a listener waiting for it is not left
    // hanging.
    if (!m_starAnimation) {
        m_onAllAnimCompleted.Raise();
        co_return;
    }
    // The flight may outlast the panel, so the callback checks a Ref instead of using a bare this.
    engine::Ref<UIWinPanel> self(this);
    m_starAnimation->PlayAnim(m_starCount, false, [self] {
        if (self) self->m_onAllAnimCompleted.Raise();
    });
}

void UIWinPanel::OnDisable() {
    m_onAllAnimCompleted.Clear();
    m_onClosedWithResultEvent.Clear();
}

}  // namespace KelvoGame::Bubble::GameUI
