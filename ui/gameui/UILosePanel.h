#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {

// What both looks of the lose popup share: the level, its last score, the consolation coins, retry and
// the menu button that closes the popup (its opener learns of that only from the popup going away).
class UILosePanel : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_buttonRetry;
    engine::Ref<engine::Button> m_buttonMenu;
    engine::Ref<engine::Text> m_levelNameText;  // may be absent
    engine::Ref<engine::Text> m_scoreText;
    engine::Ref<engine::Text> m_coinRewardText;
    engine::Event<> m_onButtonRetryClickEvent;

    virtual void UpdateWith(int levelName, int coinReward) = 0;
    virtual void OnButtonRetryClick() = 0;
    void OnMenuButtonClicked();

protected:
    void OnDisable() override;
};

}  // namespace KelvoGame::Bubble::GameUI
