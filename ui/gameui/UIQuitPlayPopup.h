#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::UI::InOut {
class UIButton;
}  // namespace KelvoGame::UI::InOut

namespace KelvoGame::Bubble::GameUI {

// "Leave the level?": true for ok, false for cancel. It never hides itself.
class UIQuitPlayPopup : public engine::Behaviour {
public:
    engine::Ref<UI::InOut::UIButton> m_okButton;
    engine::Ref<UI::InOut::UIButton> m_cancelButton;
    engine::Event<bool> m_onButtonClickEvent;

private:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnOk() { m_onButtonClickEvent(true); }
    void OnCancel() { m_onButtonClickEvent(false); }
};

}  // namespace KelvoGame::Bubble::GameUI
