#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::UI::InOut {
struct InOutAnimationSetInfo;
}

namespace KelvoGame::Bubble::GameUI {

// A tutorial popup: its own animation holds still while the popup flies in and starts once it is in;
// a tap anywhere on it closes it.
class UIToturialPopup : public engine::Behaviour {
public:
    void OnTouchPanelCLK();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnInAnimationComplete(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
    void SetAnimatorEnabled(bool enabled);
};

}  // namespace KelvoGame::Bubble::GameUI
