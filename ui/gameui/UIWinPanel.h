#pragma once
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {

class UIWinStarAnimation;

// What both looks of the win popup share: the level, its last score and the coins paid, the stars that
// fly in after the popup has come in, and the next button. The popup hands its listeners to the panel
// of the showing; a disabled panel drops them.
class UIWinPanel : public engine::Behaviour {
public:
    int m_starCount = 0;
    int m_levelName = 0;
    int m_coinReward = 0;
    float m_delayStarAnimationTime = 0.5f;  // seconds between the popup's arrival and the first star
    engine::Ref<UIWinStarAnimation> m_starAnimation;
    engine::Ref<engine::Text> m_levelNameText;  // may be absent
    engine::Ref<engine::Text> m_scoreText;
    engine::Ref<engine::Text> m_coinRewardText;
    engine::Ref<engine::Button> m_buttonNext;
    engine::Event<> m_onAllAnimCompleted;
    engine::Event<> m_onClosedWithResultEvent;

    // Fills the panel from the level's saved status for one showing.
    virtual void UpdateWith(int levelName, int coinReward) = 0;
    // The popup has come in.
    virtual void OnPopupInComplete();
    virtual void OnButtonNextClick() = 0;

protected:
    void OnDisable() override;

    // Fills the texts; the native look titles "LEVEL 12", the plain one "12".
    void Fill(int levelName, int coinReward, bool titleWithWord, engine::Text* bestScore);
    void StartStars();

private:
    engine::Routine StarCoroutine();
};

}  // namespace KelvoGame::Bubble::GameUI
