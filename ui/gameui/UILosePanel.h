#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {

// One look of the lose popup: the level, its last score and the consolation coins, retry and the way
// back to the map. Its buttons are bound in the scene to the two handlers.
class UILosePanel : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_buttonRetry;
    engine::Ref<engine::Text> m_levelNameText;  // may be absent
    engine::Ref<engine::Text> m_scoreText;
    engine::Ref<engine::Text> m_coinRewardText;
    engine::Event<> m_onButtonRetryClickEvent;

    virtual void Fill(int levelName, int lastScore, int highestScore, int coinReward);
    virtual void OnButtonRetryClicked();
    // Closes the lose popup; its opener sees it go.
    void OnMenuButtonClicked();

protected:
    void OnDisable() override;
};

}  // namespace KelvoGame::Bubble::GameUI
