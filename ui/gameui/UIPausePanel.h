#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace KelvoGame::UI::InOut {
class UIButton;
}  // namespace KelvoGame::UI::InOut

namespace KelvoGame::Bubble::GameUI {

// One look of the pause popup: the level's title, quit and replay. Its buttons raise its events, which
// the popup hands it at every showing; it drops them when it goes.
class UIPausePanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_levelNameText;       // may be absent
    engine::Ref<UI::InOut::UIButton> m_UIButton;     // quit
    engine::Ref<UI::InOut::UIButton> m_buttonRetry;  // replay
    engine::Event<> m_onButtonRetryClickEvent;
    engine::Event<> m_onQuitClickEvent;

    void SetLevelName(int levelName);

protected:
    void OnDisable() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnQuitClick() { m_onQuitClickEvent(); }
    void OnRetryClick() { m_onButtonRetryClickEvent(); }
};

}  // namespace KelvoGame::Bubble::GameUI
