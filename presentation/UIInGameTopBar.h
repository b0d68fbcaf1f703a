#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
}  // namespace engine

namespace KelvoGame::Bubble {
class UIBubbleQueueCount;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Widget {
class UIProgressBar;
}  // namespace KelvoGame::Bubble::Widget

namespace KelvoGame::Bubble::Play {

class UIGameTarget;
class UIScore;

// The HUD's bar along the top of the play screen: the score, the star bar, the goal and the pause button,
// and the shots left shown by the turret.
class UIInGameTopBar : public engine::Behaviour {
public:
    engine::Ref<UIScore> m_labelScore;
    engine::Ref<Widget::UIProgressBar> m_progressBar;
    engine::Ref<UIGameTarget> m_UItarget;
    engine::Ref<engine::Button> m_pauseButton;
    engine::Ref<UIBubbleQueueCount> m_bubbleQueueCount;

private:
    void Awake() override;
};

}  // namespace KelvoGame::Bubble::Play
