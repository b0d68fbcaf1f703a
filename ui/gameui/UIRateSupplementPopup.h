#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
}

namespace KelvoGame::Bubble::GameUI {

// The rate prompt after a loss; its one button tells the opener, which hides it.
class UIRateSupplementPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_buttonFree;
    engine::Event<> m_onButtonRateClickEvent;

private:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnButtonRateClick();
};

}  // namespace KelvoGame::Bubble::GameUI
