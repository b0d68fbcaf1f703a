#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
}

namespace KelvoGame::UI::InOut {
struct InOutAnimationSetInfo;
}

namespace KelvoGame::Bubble::GameUI {

// Shows the level's task as the level starts, until the player taps anywhere on it. The dialog sound
// plays as it comes in and again as it starts to leave.
class UITaskHintPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_buttonBg;  // covers the whole popup

private:
    void Awake() override;
    void OnDestroy() override;

    void OnTap();
    void OnPopupMoves(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
};

}  // namespace KelvoGame::Bubble::GameUI
