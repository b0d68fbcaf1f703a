#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::UI::InOut {
class UIButton;
}

namespace KelvoGame::Bubble::GameUI {

// The social login prompt. Cancel closes it; login hands the request on and takes no more taps.
class UIFacebookLoginPopup : public engine::Behaviour {
public:
    engine::Ref<UI::InOut::UIButton> m_buttonCancel;
    engine::Ref<UI::InOut::UIButton> m_buttonLogin;

    void ResetEvent() {}

private:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnCancel();
    void OnLogin();
    void SetInteractable(bool interactable);
};

}  // namespace KelvoGame::Bubble::GameUI
