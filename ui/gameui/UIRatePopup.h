#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
}

namespace KelvoGame::UI::InOut {
struct InOutAnimationSetInfo;
}

namespace KelvoGame::Bubble::GameUI {

// The rate prompt after a win. It takes the native advert away as it comes in; its one button tells
// the opener, which hides it.
class UIRatePopup : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_buttonFree;
    engine::Event<> m_onButtonFreeClickEvent;

    void OnButtonFreeClick();

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPopupIn(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
};

}  // namespace KelvoGame::Bubble::GameUI
